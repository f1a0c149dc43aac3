// Task priority levels, events and timers.
#pragma once

#include <string_view>

#include "platform/uefi/boot_services.h"

namespace foyer::sim {

void ProvideEventServices(uefi::BootServices& services);

// Signals the timers that are due.
void FireTimers();

// Ends the test when `service` is called above `highest`.
void RequireTpl(uefi::Tpl highest, std::string_view service);

bool IsOpen(uefi::Event event);
size_t OpenEventCount();

}  // namespace foyer::sim
