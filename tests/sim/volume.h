// A disk or a USB stick with one FAT-like volume: Simple File System, Block I/O, Disk I/O and a device path.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/support/device_path.h"
#include "platform/support/protocol.h"
#include "platform/uefi/block_io.h"
#include "platform/uefi/disk_io.h"
#include "platform/uefi/file_system.h"

namespace foyer::sim {

// Paths have backslashes, start at the root and ignore case. It must outlive the files opened on it.
class Volume : uefi::SimpleFileSystemProtocol, uefi::DiskIoProtocol, uefi::BlockIoProtocol {
 public:
  enum class Bus { kSata, kUsb, kUsbBehindBridge, kUsbOptical };

  struct Options {
    Bus bus = Bus::kSata;
    uint8_t port = 0;
    std::u16string label;
    bool read_only = false;
    uint64_t capacity = 64 << 20;  // Of all files together. A write beyond it writes what fits, then fails.
  };

  // Plugs it in.
  explicit Volume(Options options);
  Volume() : Volume(Options{}) {}
  Volume(const Volume&) = delete;
  Volume& operator=(const Volume&) = delete;

  // Pulls it out: its handle goes, and files that are still open give kNoMedia.
  void Remove();
  Handle handle() const { return handle_; }
  const DevicePath& path() const { return device_path_; }

  // Each makes the folders on the way.
  void Put(std::u16string_view path, ByteSpan contents);
  void MakeFolder(std::u16string_view path);
  std::optional<Bytes> Get(std::u16string_view path) const;
  // The names in a folder, in alphabetical order.
  std::vector<std::u16string> List(std::u16string_view folder = u"") const;

  int open_files() const { return open_files_; }

  Options options;                       // `read_only` and `capacity` may be changed at any time.
  Status read_error = Status::kSuccess;  // What every Read of a file gives from now on, when it is a failure.
  Status write_error = Status::kSuccess;  // The same for Write.
  Bytes sectors = Bytes(8 * kBlockSize);  // What Block I/O and Disk I/O see. The files are not in it.

 private:
  static constexpr uint32_t kBlockSize = 512;

  class File;
  struct Entry {
    std::u16string name;
    bool is_folder = false;
    Bytes contents;
  };
  // The parts of a path, in upper case.
  using Key = std::vector<std::u16string>;

  static std::optional<Key> Resolve(Key folder, std::u16string_view path);
  std::vector<const Entry*> EntriesIn(const Key& folder) const;
  Entry& Make(std::u16string_view path, bool is_folder);
  uint64_t FreeSpace() const;

  Status OnOpenVolume(uefi::FileProtocol** root);
  Status OnReadDisk(uint32_t media_id, uint64_t offset, size_t size, void* buffer);
  Status OnReadBlocks(uint32_t media_id, uint64_t block, size_t size, void* buffer);

  std::map<Key, Entry> entries_{{Key{}, {.is_folder = true}}};
  DevicePath device_path_;
  uefi::BlockIoMedia media_{};
  Handle handle_ = nullptr;
  int open_files_ = 0;

  template <auto>
  friend struct foyer::Thunk;
};

}  // namespace foyer::sim
