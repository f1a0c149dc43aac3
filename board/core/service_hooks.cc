#include "board/core/service_hooks.h"

#include <vector>

#include "platform/support/event.h"

namespace foyer::board {
namespace {

std::vector<std::function<void()>> undo_steps;
Event boot_services_end;

void UpdateRuntimeChecksum() {
  uefi::TableHeader& header = Runtime().header;
  uint32_t crc = header.crc32 = 0;
  IgnoreStatus(Boot().CalculateCrc32(&header, header.header_size, &crc));
  header.crc32 = crc;
}

void UndoHooks() {
  for (auto step = undo_steps.rbegin(); step != undo_steps.rend(); ++step) (*step)();
  UpdateRuntimeChecksum();
}

}  // namespace

void KeepHookUntilExit(std::function<void()> undo) {
  if (!boot_services_end) {
    boot_services_end =
        Event::OnGroup(uefi::kExitBootServicesGroupGuid, UndoHooks, uefi::Tpl::kNotify).value_or({});
  }
  undo_steps.push_back(std::move(undo));
  UpdateRuntimeChecksum();
}

}  // namespace foyer::board
