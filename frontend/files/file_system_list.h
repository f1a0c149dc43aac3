// The machine's volumes as fs0:\, fs1:\ and so on, and files on them by such paths.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/support/open_file.h"

namespace foyer {

struct ListedVolume {
  Handle handle;
  bool is_usb = false;              // A stick or a disk; not an optical drive.
  std::u16string name;              // "fs1:\", by its place among all volumes.
  std::u16string display_name;      // "fs1:\ [7680 MB]", or the name when the size cannot be read.
  std::u16string usb_display_name;  // "fs1:\ [USB 7680 MB]": the same name, for the lists of USB drives.
};

// The volumes of one moment. Each user builds its own.
struct FileSystemList {
  std::vector<ListedVolume> UsbVolumes() const;

  std::vector<ListedVolume> volumes;
};

FileSystemList FsListBuild();

// The N of "fsN:..."; all ones when it does not fit.
uint64_t FsIndexFromName(std::u16string_view name);

inline constexpr uint64_t kFsCreateMode = uefi::kFileModeCreate | uefi::kFileModeRead | uefi::kFileModeWrite;

Result<OpenFile> FsOpenPath(const FileSystemList& list, std::u16string_view path,
                            uint64_t mode = uefi::kFileModeRead);

// An empty file fails too.
Result<PoolBuffer> FsReadWholeFile(uefi::FileProtocol& file);
// Afterwards the file holds exactly these bytes, and they are on the medium.
Status FsWriteBuffer(uefi::FileProtocol& file, ByteSpan bytes);

struct DirectoryEntry {
  std::u16string name;
  bool is_directory = false;
  uint64_t size = 0;
  uefi::Time modified{};
};

using NameFilters = std::array<std::u16string_view, 2>;

// Every folder but ".", and the files whose names contain one of the filters, in the folder's own order.
Result<std::vector<DirectoryEntry>> FsListDirectory(const FileSystemList& list, std::u16string_view path,
                                                    const NameFilters& filters);

}  // namespace foyer
