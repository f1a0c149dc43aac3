/*
 * Simulates a disk with ATA passwords whose object is itself both protocol tables. The constructor
 * points their entries at the handlers and installs them with a device path on one handle. The
 * handlers share the public fields: locked, frozen, refuses_changes and tries_left decide what is
 * refused, and the two passwords decide what is reported as set.
 */
#include "tests/sim/secure_drive.h"

#include <algorithm>

#include "platform/support/protocol.h"

namespace foyer::sim {

// The initialiser of locked reads user_password because the parameter has been moved from by then.
SecureDrive::SecureDrive(std::u16string_view name, uint8_t port, std::string password, HddBusType bus)
    : HddSecurityProtocol{.ReturnSecurityStatus = Thunk<&SecureDrive::OnStatus>::Call,
                          .SetPassword = Thunk<&SecureDrive::OnSet>::Call,
                          .Unlock = Thunk<&SecureDrive::OnUnlock>::Call,
                          .DisablePassword = Thunk<&SecureDrive::OnDisable>::Call,
                          .PrepareForBoot = Thunk<&SecureDrive::OnPrepareForBoot>::Call,
                          .ReturnPasswordStatus = Thunk<&SecureDrive::OnPasswordStatus>::Call,
                          .bus_type = bus},
      uefi::DiskInfoProtocol{.Inquiry = Thunk<&SecureDrive::OnDescribe>::Call,
                             .Identify = Thunk<&SecureDrive::OnDescribe>::Call,
                             .WhichIde = Thunk<&SecureDrive::OnWhichIde>::Call},
      user_password(std::move(password)),
      locked(!user_password.empty()),
      port_(port) {
  // A name longer than the field is cut, and no terminator is added here.
  std::ranges::copy(name.substr(0, std::size(model)), model);
  path_.Append(uefi::AcpiNode{uefi::AcpiNode::kPciRootHid, 1})
      .Append(uefi::PciNode{.device = 0x11})
      .Append(uefi::SataNode{port});
  IgnoreStatus(
      InstallProtocol<uefi::DevicePathProtocol>(handle_, const_cast<uefi::DevicePathProtocol*>(path_.get())));
  IgnoreStatus(InstallProtocol<uefi::DiskInfoProtocol>(handle_, this));
  IgnoreStatus(InstallProtocol<HddSecurityProtocol>(handle_, this));
  IgnoreStatus(InstallProtocol(handle_, kHddSecurityInitProtocolGuid, nullptr));
}

Status SecureDrive::OnStatus(HddSecurityStatus* status) {
  *status = {.supported = true,
             .enabled = !user_password.empty(),
             .locked = locked,
             .frozen = frozen,
             .count_expired = tries_left == 0};
  return Status::kSuccess;
}

Status SecureDrive::OnPasswordStatus(HddPasswordStatus* status) {
  *status = {.master_set = !master_password.empty(), .user_set = !user_password.empty()};
  return Status::kSuccess;
}

Status SecureDrive::OnSet(HddPasswordKind kind, const char* password, uint16_t) {
  if (locked || frozen || refuses_changes) return Status::kDeviceError;
  // Leaves locked alone: a drive given its first user password reports enabled at once but stays
  // open.
  PasswordOf(kind) = password;
  return Status::kSuccess;
}

Status SecureDrive::OnUnlock(HddPasswordKind kind, const char* password) {
  if (frozen || tries_left == 0) return Status::kDeviceError;
  if (PasswordOf(kind).empty() || PasswordOf(kind) != password) {
    // User and master attempts share one count, and trying a kind that isn't set costs a try too.
    // After five failures even the right password is refused, and a successful unlock doesn't
    // refill the count.
    --tries_left;
    return Status::kDeviceError;
  }
  locked = false;
  return Status::kSuccess;
}

Status SecureDrive::OnDisable(HddPasswordKind kind, const char* password) {
  if (locked || frozen || refuses_changes || PasswordOf(kind) != password) return Status::kDeviceError;
  // The master password is accepted as well, but it's the user password that goes in either case;
  // the master password stays set.
  user_password.clear();
  return Status::kSuccess;
}

Status SecureDrive::OnPrepareForBoot() {
  // No handler clears this again, so passwords can't be changed or tried from here on.
  frozen = true;
  return Status::kSuccess;
}

Status SecureDrive::OnWhichIde(uint32_t* channel, uint32_t* device) {
  *channel = port_;
  *device = 0;
  return Status::kSuccess;
}

}  // namespace foyer::sim
