// HII handles, packages and the protocols that store packages and strings.
#pragma once

#include "platform/uefi/base.h"

namespace uefi {

using HiiHandle = struct OpaqueHiiHandle*;
using StringId = uint16_t;

enum class PackageType : uint8_t {
  kAll = 0,
  kGuid = 1,
  kForms = 2,
  kStrings = 4,
  kFonts = 5,
  kImages = 6,
  kSimpleFonts = 7,
  kDevicePath = 8,
  kEnd = 0xDF
};

struct PackageHeader {
  Uint24 length;
  PackageType type;
};

// Followed by the packages, the last of type kEnd. The loader installs an image's "HII" resource as a
// protocol.
struct [[gnu::packed]] PackageListHeader {
  static constexpr Guid kGuid = "6A1EE763-D47A-43B4-AABE-EF1DE2AB56FC"_guid;

  Guid guid;
  uint32_t length;
};
static_assert(sizeof(PackageListHeader) == 20);

// Followed by the language tag, NUL-terminated, and at `blocks_offset` by the string blocks.
struct [[gnu::packed]] StringPackageHeader {
  PackageHeader header;
  uint32_t header_size;
  uint32_t blocks_offset;
  char16_t language_window[16];
  StringId language_name;
};
static_assert(sizeof(StringPackageHeader) == 46);

enum class StringBlock : uint8_t { kEnd = 0x00, kUcs2 = 0x14, kSkip2 = 0x21 };

enum class PackageNotifyType : size_t { kNew = 1, kRemove = 2, kExport = 4, kAdd = 8 };
using PackageNotify = Status(EFIAPI*)(PackageType, const Guid* package_guid, const PackageHeader* package,
                                      HiiHandle, PackageNotifyType);

struct HiiDatabaseProtocol {
  static constexpr Guid kGuid = "EF9FC172-A1B2-4693-B327-6D32FC416042"_guid;
  using Self = HiiDatabaseProtocol;

  Status(EFIAPI* NewPackageList)(Self*, const PackageListHeader* list, Handle driver, HiiHandle* handle);
  Status(EFIAPI* RemovePackageList)(Self*, HiiHandle);
  Status(EFIAPI* UpdatePackageList)(Self*, HiiHandle, const PackageListHeader* list);
  Status(EFIAPI* ListPackageLists)(Self*, PackageType, const Guid* package_guid, size_t* size,
                                   HiiHandle* handles);
  Status(EFIAPI* ExportPackageLists)(Self*, HiiHandle, size_t* size, void* buffer);
  Status(EFIAPI* RegisterPackageNotify)(Self*, PackageType, const Guid* package_guid, PackageNotify,
                                        PackageNotifyType, Handle* registration);
  Status(EFIAPI* UnregisterPackageNotify)(Self*, Handle registration);
  void* FindKeyboardLayouts;
  void* GetKeyboardLayout;
  void* SetKeyboardLayout;
  Status(EFIAPI* GetPackageListHandle)(Self*, HiiHandle, Handle* driver);
};
static_assert(sizeof(HiiDatabaseProtocol) == 88);

struct HiiStringProtocol {
  static constexpr Guid kGuid = "0FD96974-23AA-4CDC-B9CB-98D17750322A"_guid;
  using Self = HiiStringProtocol;

  Status(EFIAPI* NewString)(Self*, HiiHandle, StringId* id, const char* language,
                            const char16_t* language_name, const char16_t* text, const void* font);
  Status(EFIAPI* GetString)(Self*, const char* language, HiiHandle, StringId, char16_t* text, size_t* size,
                            void** font);
  Status(EFIAPI* SetString)(Self*, HiiHandle, StringId, const char* language, const char16_t* text,
                            const void* font);
  Status(EFIAPI* GetLanguages)(Self*, HiiHandle, char* languages, size_t* size);
  void* GetSecondaryLanguages;
};

}  // namespace uefi
