// A drive with the ATA security feature set, and its driver.
#pragma once

#include <string>

#include "platform/protocols/hdd_security.h"
#include "platform/support/device_path.h"
#include "platform/uefi/disk_info.h"

namespace foyer::sim {

// A simulated disk that answers password and disk information requests from its public fields,
// which a test may change between calls. The firmware reaches it through its two base classes. The
// installed protocols point into the object, so it must stay in place while they are in use.
class SecureDrive : public HddSecurityProtocol, public uefi::DiskInfoProtocol {
 public:
  // Plugs it in. With a password it is locked.
  SecureDrive(std::u16string_view name, uint8_t port, std::string password = {},
              HddBusType bus = HddBusType::kIde);

  Handle handle() const { return handle_; }

  // Empty means not set. Must be declared before locked, whose initialiser reads it.
  std::string user_password;
  std::string master_password;
  bool locked;
  bool frozen = false;
  bool refuses_changes = false;
  int tries_left = 5;

 private:
  Status OnStatus(HddSecurityStatus* status);
  Status OnPasswordStatus(HddPasswordStatus* status);
  Status OnSet(HddPasswordKind kind, const char* password, uint16_t);
  Status OnUnlock(HddPasswordKind kind, const char* password);
  Status OnDisable(HddPasswordKind kind, const char* password);
  Status OnPrepareForBoot();
  Status OnDescribe(void*, uint32_t*) { return Status::kNotFound; }
  Status OnWhichIde(uint32_t* channel, uint32_t* device);
  std::string& PasswordOf(HddPasswordKind kind) {
    return kind == HddPasswordKind::kUser ? user_password : master_password;
  }

  uint8_t port_;
  // Installed by pointer, so it must not change after construction.
  DevicePath path_;
  Handle handle_ = nullptr;
};

}  // namespace foyer::sim
