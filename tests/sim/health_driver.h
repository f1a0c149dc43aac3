// A driver that reports on the health of its controllers, with a message and a configuration form.
#pragma once

#include "platform/uefi/component_name.h"
#include "platform/uefi/driver_health.h"
#include "tests/sim/forms_driver.h"

namespace foyer::sim {

// It is called "RAID Driver", its message is "The array was degraded." and its form has "Rebuild Rate".
class HealthDriver : public uefi::DriverHealthProtocol, public uefi::ComponentName2Protocol {
 public:
  struct Controller {
    std::u16string name;
    uefi::HealthState state;
    uefi::HealthState after_repair = uefi::HealthState::kHealthy;
    Handle handle = nullptr;  // Add makes one when there is none.
    Handle child = nullptr;
  };

  // Installs itself on that handle, or on a new one.
  explicit HealthDriver(Handle handle = nullptr);
  Handle Add(Controller controller);

  std::vector<Controller> controllers;

 private:
  Controller* Find(Handle controller, Handle child);
  Status OnStatus(Handle controller, Handle child, uefi::HealthState* state, uefi::HealthMessage** messages,
                  uefi::HiiHandle* form);
  Status OnRepair(Handle controller, Handle child, void*);
  Status OnDriverName(const char*, const char16_t** name);
  Status OnControllerName(Handle controller, Handle child, const char*, const char16_t** name);

  FormsDriver forms_;
  uefi::StringId message_ = forms_.Text(u"The array was degraded.");
};

}  // namespace foyer::sim
