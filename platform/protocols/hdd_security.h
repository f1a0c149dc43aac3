// Optional: the ATA security commands of one drive, on the drive's handle.
#pragma once

#include <array>

#include "platform/uefi/hii.h"

namespace foyer {

struct HddSecurityProtocol;

// The drive's driver installs this mark on the same handle, last.
inline constexpr uefi::Guid kHddSecurityInitProtocolGuid = "AD77AE29-4C20-4FDD-8504-8176619B676A"_guid;
// Foyer puts this mark on the handle once the user has been asked for the password.
inline constexpr uefi::Guid HddPasswordReadyGuid = "1FD29BE6-70D0-42A4-A6E7-E5D10E6AC376"_guid;
// Foyer reinstalls this mark whenever it has written "IDESecDev".
inline constexpr uefi::Guid kHddSecurityStatusProtocolGuid = "6DE538E4-E391-4881-806C-C8F966FBEE35"_guid;
// Signalled around each prompt.
inline constexpr uefi::Guid HddUnlockStartGuid = "8E8D584A-6E32-44BF-B96E-1D2707C4EB5C"_guid;
inline constexpr uefi::Guid HddUnlockEndGuid = "E22AF903-FD6F-4D22-94CE-F849C614C345"_guid;

// Up to 32 characters, padded with zeros.
using HddPassword = std::array<char, 33>;

// Foyer's record of a drive. The driver can read it, for instance to unlock the drive again after a sleep.
struct HddSecurityDevice {
  HddSecurityProtocol* protocol;
  uefi::HiiHandle hii_handle;
  uefi::StringId model_name;
  uefi::StringId display_name;
  bool locked;
  bool unlocked_with_master;
  bool prompted;
  HddPassword password;  // The one that last unlocked it.
  uefi::Handle handle;
};
static_assert(offsetof(HddSecurityDevice, password) == 23 && sizeof(HddSecurityDevice) == 64);

struct HddSecurityStatus {
  uint16_t supported : 1;
  uint16_t enabled : 1;
  uint16_t locked : 1;
  uint16_t frozen : 1;
  uint16_t count_expired : 1;  // The drive takes no more tries until it has been powered off.
};
static_assert(sizeof(HddSecurityStatus) == 2);

struct HddPasswordStatus {
  uint32_t : 16;
  uint32_t master_set : 1;
  uint32_t user_set : 1;
};
static_assert(sizeof(HddPasswordStatus) == 4);

enum class HddPasswordKind : uint16_t { kUser, kMaster };

// Decides how the drive is named. Any other value gives numbered names.
enum class HddBusType : uint32_t { kIde = 1, kNamedByModel = 2 };

struct HddSecurityProtocol {
  static constexpr uefi::Guid kGuid = "F4F63529-281E-4040-A313-C1D6766384BE"_guid;
  using Self = HddSecurityProtocol;

  uefi::Status(EFIAPI* ReturnSecurityStatus)(Self*, HddSecurityStatus* status);
  uefi::Status(EFIAPI* SetPassword)(Self*, HddPasswordKind, const char* password, uint16_t revision);
  uefi::Status(EFIAPI* Unlock)(Self*, HddPasswordKind, const char* password);
  uefi::Status(EFIAPI* DisablePassword)(Self*, HddPasswordKind, const char* password);
  // Before a boot, for instance to freeze the drive's security state.
  uefi::Status(EFIAPI* PrepareForBoot)(Self*);
  void* unused;
  uefi::Status(EFIAPI* ReturnPasswordStatus)(Self*, HddPasswordStatus* status);

  HddBusType bus_type;
  // Foyer fills these two.
  const size_t* drive_count;
  HddSecurityDevice* const* drives;
  char16_t model[40];  // Ends at its NUL or its size.
};

}  // namespace foyer
