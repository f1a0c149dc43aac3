// Installed by Foyer when setup starts: other drivers reach the settings being edited through it.
#pragma once

#include "platform/setup/variables.h"
#include "platform/uefi/hii.h"

namespace foyer {

// Signalled at every start of setup, once the protocol is there.
inline constexpr Guid SetupInterfaceReadyGuid = "56A12F31-1AE8-47E8-AB28-4AAF6BDAA834"_guid;

enum class ProfileMode : size_t { kLoad, kSave };
enum class ProfileResult : int32_t {
  kLoaded = 0,
  kDamaged = -1,
  kOtherPlatform = -2,
  kOtherCpuFamily = -3,
  kFailed = -4
};

// kLoad is given a profile file to judge and apply. kSave gives one, which stays the callback's own.
using ProfileCallbackFunction = ProfileResult EFIAPI(ProfileMode mode, uint64_t* size, void** buffer);

// Stands for setup's own string package in records and arguments.
inline const uefi::HiiHandle kEnginePackage = reinterpret_cast<uefi::HiiHandle>(~uintptr_t{0});

// The two texts of a message box, as peers pass them to ShowMessageBox.
struct MessageBoxRecord {
  uint16_t reserved = 0;
  uefi::StringId title = 0;  // 0 for none.
  uefi::HiiHandle hii_handle = kEnginePackage;
  uefi::StringId message = 0;
};
static_assert(offsetof(MessageBoxRecord, message) == 16 && sizeof(MessageBoxRecord) == 24);

// Valid until the next call, or until a variable changes its size.
struct SetupCacheView {
  struct Entry {
    uint8_t* buffer;
    uint64_t size;
  };

  const Entry* cache;     // One for each variable; null outside setup.
  const void* variables;  // An offset list of database_format::Variable.
};

struct SetupInterfaceProtocol {
  static constexpr Guid kGuid = "451175CF-377B-4BBC-B0C3-F592C4920871"_guid;

  Status(EFIAPI* GetCache)(SetupCacheView* view);
  Status(EFIAPI* WriteVariable)(VariableIndex index, const void* data, size_t size);
  // The stored value in a pool buffer that the caller frees, or null.
  void*(EFIAPI* ReadVariable)(VariableIndex index, size_t* size);
  // Gives the chosen button, or 255.
  uint8_t(EFIAPI* ShowMessageBox)(const MessageBoxRecord* record, uint8_t type);
  // The live buffer itself: what is written into it is saved with the rest of setup.
  Status(EFIAPI* FindVariable)(const char16_t* name, const Guid* vendor, void** buffer, size_t* size);
  // Bit 0 while a '+' key changes a value, bit 1 while a '-' key does.
  size_t(EFIAPI* GetStepKeys)();
  size_t(EFIAPI* Reserved)();
  // `text` has room for `max_length` characters and a terminator; Cancel leaves it as it is. Gives null.
  void*(EFIAPI* ShowEditBox)(uefi::HiiHandle package, uefi::StringId title, uefi::StringId prompt,
                             char16_t* text, size_t max_length);
  Status(EFIAPI* LaunchOcProfile)(ProfileCallbackFunction* callback);
  void(EFIAPI* LoadDefaults)();
};
static_assert(sizeof(SetupInterfaceProtocol) == 10 * sizeof(void*));

}  // namespace foyer
