// Firmware volumes: their stored format and the protocol that reads them.
#pragma once

#include "platform/uefi/base.h"

namespace uefi {

inline constexpr Guid kFirmwareFileSystem2Guid = "8C8CE578-8A3D-4F1C-9935-896185C32DD3"_guid;

// Followed by a list of VolumeBlockMapEntry that ends in a zero entry.
struct VolumeHeader {
  static constexpr uint32_t kSignature = 0x4856465F;  // "_FVH"

  uint8_t zero_vector[16];
  Guid file_system;
  uint64_t length;
  uint32_t signature;
  uint32_t attributes;
  uint16_t header_length;
  uint16_t checksum;
  uint16_t extended_header_offset;
  uint8_t reserved;
  uint8_t revision;
};
static_assert(sizeof(VolumeHeader) == 56);

struct VolumeBlockMapEntry {
  uint32_t block_count;
  uint32_t block_size;
};

enum class FileType : uint8_t {
  kAll = 0,
  kRaw = 1,
  kFreeform = 2,
  kDriver = 7,
  kApplication = 9,
  kVolumeImage = 0x0B,
  kPad = 0xF0
};

struct FileHeader {
  static constexpr size_t kAlignment = 8;

  Guid name;
  uint8_t header_checksum;
  uint8_t file_checksum;
  FileType type;
  uint8_t attributes;
  Uint24 size;
  uint8_t state;
};
static_assert(sizeof(FileHeader) == 24);

enum class SectionType : uint8_t {
  kAll = 0x00,
  kCompression = 0x01,
  kGuidDefined = 0x02,
  kPe32 = 0x10,
  kDxeDependency = 0x13,
  kUserInterface = 0x15,
  kVolumeImage = 0x17,
  kFreeformSubtypeGuid = 0x18,
  kRaw = 0x19,
};

struct SectionHeader {
  static constexpr size_t kAlignment = 4;

  Uint24 size;
  SectionType type;
};
static_assert(sizeof(SectionHeader) == 4);

struct FirmwareVolume2Protocol {
  static constexpr Guid kGuid = "220E73B6-6BDB-4413-8405-B974B108619A"_guid;
  using Self = FirmwareVolume2Protocol;

  void* GetVolumeAttributes;
  void* SetVolumeAttributes;
  // With a null `*buffer` these two allocate it from the pool.
  Status(EFIAPI* ReadFile)(Self*, const Guid* name, void** buffer, size_t* size, FileType* type,
                           uint32_t* attributes, uint32_t* authentication);
  Status(EFIAPI* ReadSection)(Self*, const Guid* name, SectionType, size_t instance, void** buffer,
                              size_t* size, uint32_t* authentication);
  void* WriteFile;
  Status(EFIAPI* GetNextFile)(Self*, void* key, FileType* type, Guid* name, uint32_t* attributes,
                              size_t* size);
  uint32_t key_size;
  Handle parent;
  void* GetInfo;
  void* SetInfo;
};
static_assert(sizeof(FirmwareVolume2Protocol) == 80);

}  // namespace uefi
