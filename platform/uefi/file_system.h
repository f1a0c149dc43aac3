// Volumes and their files.
#pragma once

#include "platform/uefi/base.h"

namespace uefi {

inline constexpr uint64_t kFileModeRead = 1;
inline constexpr uint64_t kFileModeWrite = 2;
inline constexpr uint64_t kFileModeCreate = uint64_t{1} << 63;

inline constexpr uint64_t kFileReadOnly = 0x01;
inline constexpr uint64_t kFileHidden = 0x02;
inline constexpr uint64_t kFileDirectory = 0x10;
inline constexpr uint64_t kFileArchive = 0x20;

inline constexpr uint64_t kEndOfFilePosition = UINT64_MAX;

// Followed by the file's name.
struct FileInfo {
  static constexpr Guid kGuid = "09576E92-6D3F-11D2-8E39-00A0C969723B"_guid;

  uint64_t size;
  uint64_t file_size;
  uint64_t physical_size;
  Time create_time;
  Time last_access_time;
  Time modification_time;
  uint64_t attributes;
};
static_assert(sizeof(FileInfo) == 80);

// Followed by the volume's label.
struct [[gnu::packed]] FileSystemInfo {
  static constexpr Guid kGuid = "09576E93-6D3F-11D2-8E39-00A0C969723B"_guid;

  uint64_t size;
  uint8_t read_only;
  uint8_t padding[7];
  uint64_t volume_size;
  uint64_t free_space;
  uint32_t block_size;
};
static_assert(sizeof(FileSystemInfo) == 36);

struct FileProtocol {
  using Self = FileProtocol;

  uint64_t revision;
  Status(EFIAPI* Open)(Self*, Self** file, const char16_t* name, uint64_t mode, uint64_t attributes);
  Status(EFIAPI* Close)(Self*);
  Status(EFIAPI* Delete)(Self*);
  Status(EFIAPI* Read)(Self*, size_t* size, void* buffer);
  Status(EFIAPI* Write)(Self*, size_t* size, const void* buffer);
  Status(EFIAPI* GetPosition)(Self*, uint64_t* position);
  Status(EFIAPI* SetPosition)(Self*, uint64_t position);
  Status(EFIAPI* GetInfo)(Self*, const Guid* type, size_t* size, void* buffer);
  Status(EFIAPI* SetInfo)(Self*, const Guid* type, size_t size, const void* buffer);
  Status(EFIAPI* Flush)(Self*);
};

struct SimpleFileSystemProtocol {
  static constexpr Guid kGuid = "964E5B22-6459-11D2-8E39-00A0C969723B"_guid;

  uint64_t revision;
  Status(EFIAPI* OpenVolume)(SimpleFileSystemProtocol* self, FileProtocol** root);
};

}  // namespace uefi
