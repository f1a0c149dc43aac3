#include "frontend/files/file_system_list.h"

#include <algorithm>

#include "platform/support/device_path.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"

namespace foyer {
namespace {

bool IsUsbDrive(const DevicePath& path) {
  bool usb = false;
  for (const DevicePathNode& node : path.nodes()) {
    if (node.kind == uefi::kCdRomNode) return false;
    if (node.kind == uefi::kUsbNode) {
      usb = true;
    } else if (node.kind.type == uefi::NodeType::kMessaging) {
      break;
    }
  }
  return usb;
}

Result<uint64_t> VolumeMebibytes(Handle volume) {
  constexpr size_t kLongestLabel = 14;
  const OpenFile root = TRY(OpenVolumeRoot(volume));
  alignas(uint64_t) uint8_t info[sizeof(uefi::FileSystemInfo) + (kLongestLabel + 1) * sizeof(char16_t)]{};
  size_t size = sizeof info;
  TRY(root->GetInfo(root.get(), &uefi::FileSystemInfo::kGuid, &size, info));
  return ReadAt<uefi::FileSystemInfo>(info)->volume_size >> 20;
}

Status Truncate(uefi::FileProtocol& file, uint64_t size) {
  PoolBuffer record = TRY(ReadFileInfo(file, uefi::FileInfo::kGuid));
  auto info = TRY(ReadAt<uefi::FileInfo>(record));
  if (info.file_size <= size) return Status::kSuccess;
  info.file_size = size;
  std::ranges::copy(AsBytes(info), record.begin());
  return file.SetInfo(&file, &uefi::FileInfo::kGuid, record.size(), record.data());
}

// Fails at the folder's end.
Result<DirectoryEntry> ReadEntry(uefi::FileProtocol& folder) {
  constexpr size_t kUsualSize = 288;
  PoolBuffer record = TRY(PoolAlloc(kUsualSize));
  size_t size = record.size();
  Status status = folder.Read(&folder, &size, record.data());
  if (status == Status::kBufferTooSmall) {
    TRY(record.Resize(size));
    status = folder.Read(&folder, &size, record.data());
  }
  TRY(status);

  ByteReader reader(TRY(SliceAt(record, 0, size)));
  const auto info = TRY(reader.Read<uefi::FileInfo>());
  const bool is_directory = info.attributes & uefi::kFileDirectory;
  return DirectoryEntry{.name = TextIn(reader.Rest()),
                        .is_directory = is_directory,
                        .size = is_directory ? 0 : info.file_size,
                        .modified = info.modification_time};
}

}  // namespace

std::vector<ListedVolume> FileSystemList::UsbVolumes() const {
  std::vector<ListedVolume> usb = volumes;
  std::erase_if(usb, [](const ListedVolume& volume) { return !volume.is_usb; });
  return usb;
}

FileSystemList FsListBuild() {
  FileSystemList list;
  for (Handle handle : LocateHandles(uefi::SimpleFileSystemProtocol::kGuid)) {
    const std::u16string name = WideFormat(u"fs%d:\\", list.volumes.size());
    const Result<uint64_t> size = VolumeMebibytes(handle);
    ListedVolume& volume = list.volumes.emplace_back(handle, IsUsbDrive(DevicePathOf(handle)), name);
    volume.display_name = size ? WideFormat(u"%s [%ld MB]", name, *size) : name;
    // A drive keeps its one name on every page, whichever of the lists shows it, and whatever the paths say.
    if (volume.is_usb) volume.usb_display_name = size ? WideFormat(u"%s [USB %ld MB]", name, *size) : name;
  }
  return list;
}

uint64_t FsIndexFromName(std::u16string_view name) {
  for (const char16_t skipped : {u'f', u's', u' '})
    name.remove_prefix(std::min(name.find_first_not_of(skipped), name.size()));
  uint64_t index = 0;
  for (; !name.empty() && IsDigit(name.front()); name.remove_prefix(1)) {
    if (__builtin_mul_overflow(index, 10, &index) ||
        __builtin_add_overflow(index, name.front() - u'0', &index))
      return UINT64_MAX;
  }
  return index;
}

Result<OpenFile> FsOpenPath(const FileSystemList& list, std::u16string_view path, uint64_t mode) {
  const uint64_t index = FsIndexFromName(path);
  const size_t root_at = path.find(u'\\');
  if (index >= list.volumes.size() || root_at == path.npos) return Status::kNotFound;
  const OpenFile root = TRY(OpenVolumeRoot(list.volumes[index].handle));
  OpenFile file = TRY(OpenFileIn(*root, std::u16string(path.substr(root_at)), mode));
  if (mode == uefi::kFileModeRead) IgnoreStatus(file->SetPosition(file.get(), 0));
  return file;
}

Result<PoolBuffer> FsReadWholeFile(uefi::FileProtocol& file) {
  TRY(file.SetPosition(&file, 0));
  const PoolBuffer info = TRY(ReadFileInfo(file, uefi::FileInfo::kGuid));
  PoolBuffer contents = TRY(PoolAlloc(TRY(ReadAt<uefi::FileInfo>(info)).file_size));
  size_t size = contents.size();
  if (size > 0) TRY(file.Read(&file, &size, contents.data()));
  if (size == 0 || size != contents.size()) return Status::kEndOfFile;
  return contents;
}

Status FsWriteBuffer(uefi::FileProtocol& file, ByteSpan bytes) {
  TRY(file.SetPosition(&file, 0));
  size_t written = bytes.size();
  TRY(file.Write(&file, &written, bytes.data()));
  if (written != bytes.size()) return Status::kVolumeFull;
  TRY(Truncate(file, written));
  return file.Flush(&file);
}

Result<std::vector<DirectoryEntry>> FsListDirectory(const FileSystemList& list, std::u16string_view path,
                                                    const NameFilters& filters) {
  const OpenFile folder = TRY(FsOpenPath(list, path));
  std::vector<DirectoryEntry> entries;
  while (Result<DirectoryEntry> entry = ReadEntry(*folder)) {
    const auto matches = [&](std::u16string_view filter) { return entry->name.contains(filter); };
    if (entry->name != u"." && (entry->is_directory || std::ranges::any_of(filters, matches)))
      entries.push_back(*std::move(entry));
  }
  return entries;
}

}  // namespace foyer
