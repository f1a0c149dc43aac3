/*
 * Answers the driver health and component name protocols from one public vector of controllers.
 * The constructor points the protocol functions at private methods through thunks, installs both
 * protocols on one handle and publishes a form with one checkbox. Calls that name a controller
 * look it up through Find, so a state changed by a repair shows in the next status.
 */
#include "tests/sim/health_driver.h"

#include <algorithm>

#include "platform/support/pool.h"
#include "platform/support/protocol.h"

namespace foyer::sim {

HealthDriver::HealthDriver(Handle handle) {
  GetHealthStatus = Thunk<&HealthDriver::OnStatus>::Call;
  Repair = Thunk<&HealthDriver::OnRepair>::Call;
  GetDriverName = Thunk<&HealthDriver::OnDriverName>::Call;
  GetControllerName = Thunk<&HealthDriver::OnControllerName>::Call;
  supported_languages = "en;fr";
  IgnoreStatus(InstallProtocol<uefi::DriverHealthProtocol>(handle, this));
  IgnoreStatus(InstallProtocol<uefi::ComponentName2Protocol>(handle, this));

  forms_.buffers[u"Data"] = {0};
  tools::IfrBuilder ifr = forms_.BeginForms(u"RAID Settings");
  ifr.Form(1, forms_.Text(u"RAID Settings"))
      .Checkbox({.prompt = forms_.Text(u"Rebuild Rate"), .id = 1, .varstore = 1})
      .End();
  forms_.Publish(ifr.Finish());
}

Handle HealthDriver::Add(Controller controller) {
  // A controller needs a handle that is not null, since OnStatus takes null to mean the driver as
  // a whole. Installing the form's GUID with a null interface is enough to bring a handle into
  // being.
  if (!controller.handle) IgnoreStatus(InstallProtocol(controller.handle, forms_.guid(), nullptr));
  return controllers.emplace_back(std::move(controller)).handle;
}

// Both handles must match. The result points into the vector, so it must not be kept across an
// Add.
HealthDriver::Controller* HealthDriver::Find(Handle controller, Handle child) {
  const auto found = std::ranges::find_if(
      controllers, [&](const Controller& c) { return c.handle == controller && c.child == child; });
  return found == controllers.end() ? nullptr : &*found;
}

Status HealthDriver::OnStatus(Handle controller, Handle child, uefi::HealthState* state,
                              uefi::HealthMessage** messages, uefi::HiiHandle* form) {
  using enum uefi::HealthState;
  // With no controller the answer covers the driver: one kConfigurationRequired among healthy
  // controllers gives kFailed, and an empty vector gives kHealthy. `messages` and `form` are left
  // untouched here.
  if (!controller) {
    *state = std::ranges::all_of(controllers, [](const Controller& c) { return c.state == kHealthy; })
                 ? kHealthy
                 : kFailed;
    return Status::kSuccess;
  }
  const Controller* found = Find(controller, child);
  if (!found) return Status::kUnsupported;
  *state = found->state;
  // The zeroed entry ends the list. The caller gets a pool copy, since this array is gone after
  // the return.
  const uefi::HealthMessage list[] = {{forms_.hii_handle(), message_}, {}};
  if (messages) *messages = PoolBuffer::CopyOf(AsBytes(list))->Release<uefi::HealthMessage>();
  if (form) *form = *state == kConfigurationRequired ? forms_.hii_handle() : nullptr;
  return Status::kSuccess;
}

Status HealthDriver::OnRepair(Handle controller, Handle child, void*) {
  Controller* found = Find(controller, child);
  if (!found) return Status::kUnsupported;
  found->state = found->after_repair;
  return Status::kSuccess;
}

Status HealthDriver::OnDriverName(const char* language, const char16_t** name) {
  *name = u"RAID Driver";
  return std::string_view(language) == "en" ? Status::kSuccess : Status::kUnsupported;
}

Status HealthDriver::OnControllerName(Handle controller, Handle child, const char*, const char16_t** name) {
  const Controller* found = Find(controller, child);
  if (!found) return Status::kUnsupported;
  *name = found->name.c_str();
  return Status::kSuccess;
}

}  // namespace foyer::sim
