#include "toolkit/files/device_files.h"

#include <algorithm>

#include "platform/support/device_path.h"
#include "platform/support/firmware_file.h"
#include "platform/support/open_file.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"
#include "platform/uefi/block_io.h"
#include "platform/uefi/disk_io.h"
#include "platform/uefi/firmware_volume_block.h"
#include "platform/uefi/load_file.h"

namespace foyer {
namespace {

// A file of a known size whose bytes come from `read(position, buffer)`.
template <class Reader>
class SizedFile final : public VolumeFile {
 public:
  SizedFile(uint64_t size, Reader read) : size_(size), read_(std::move(read)) {}

  uint64_t Size() override { return size_; }

 private:
  Status ReadAt(uint64_t position, MutableByteSpan buffer) override { return read_(position, buffer); }

  uint64_t size_;
  Reader read_;
};

template <class Reader>
OpenedFile MakeFile(uint64_t size, Reader read) {
  return std::make_unique<SizedFile<Reader>>(size, std::move(read));
}

// Such a device gives its file from the start each time.
class LoadFile final : public VolumeFile {
 public:
  LoadFile(uefi::LoadFileProtocol& device, DevicePath path) : device_(device), path_(std::move(path)) {}

  uint64_t Size() override {
    size_t size = 0;
    return device_.LoadFile(&device_, path_.get(), false, &size, nullptr) == Status::kBufferTooSmall ? size
                                                                                                     : 0;
  }
  Status Read(MutableByteSpan buffer) override {
    return buffer.size() > Size() ? Status::kEndOfFile : ReadAt(0, buffer);
  }
  Status Seek(uint64_t, SeekOrigin) override { return Status::kUnsupported; }

 private:
  Status ReadAt(uint64_t, MutableByteSpan buffer) override {
    size_t size = buffer.size();
    return device_.LoadFile(&device_, path_.get(), false, &size, buffer.data());
  }

  uefi::LoadFileProtocol& device_;
  DevicePath path_;
};

std::string BareGuidText(std::string text) {
  std::erase(text, '-');
  std::ranges::transform(text, text.begin(), ToUpperAscii);
  return text;
}

struct FirmwareFileEntry {
  Guid name;
  size_t size;
};

Result<FirmwareFileEntry> FindFirmwareFile(uefi::FirmwareVolume2Protocol& volume, std::string_view wanted) {
  const std::string wanted_guid = BareGuidText(std::string(wanted));
  PoolBuffer key = TRY(PoolAllocZeroed(volume.key_size));
  while (true) {
    FirmwareFileEntry file;
    uefi::FileType type = uefi::FileType::kAll;
    uint32_t attributes;
    TRY(volume.GetNextFile(&volume, key.data(), &type, &file.name, &attributes, &file.size));
    if (BareGuidText(Narrow(WideFormat(u"%g", file.name))) == wanted_guid) return file;
    const Result<PoolBuffer> title = ReadFvSection(volume, file.name, uefi::SectionType::kUserInterface);
    if (title && Narrow(TextIn(*title)) == wanted) return file;
  }
}

Result<PoolBuffer> ReadFirmwareFile(uefi::FirmwareVolume2Protocol& volume, const Guid& name,
                                    uefi::SectionType section) {
  if (section != uefi::SectionType::kAll) return ReadFvSection(volume, name, section);
  void* data = nullptr;
  size_t size = 0;
  uefi::FileType type;
  uint32_t attributes, authentication;
  TRY(volume.ReadFile(&volume, &name, &data, &size, &type, &attributes, &authentication));
  return PoolBuffer(data, size);
}

}  // namespace

OpenedFile OpenFileOnVolume(Handle device, std::string_view path, uint64_t mode) {
  const OpenFile root = TRY(OpenVolumeRoot(device));
  OpenFile file = TRY(OpenFileIn(*root, Widen(path), mode));
  const PoolBuffer info = TRY(ReadFileInfo(*file, uefi::FileInfo::kGuid));
  const uint64_t size = TRY(ReadAt<uefi::FileInfo>(info)).file_size;
  return MakeFile(size, [file = std::move(file)](uint64_t position, MutableByteSpan buffer) {
    TRY(file->SetPosition(file.get(), position));
    size_t count = buffer.size();
    TRY(file->Read(file.get(), &count, buffer.data()));
    return count == buffer.size() ? Status::kSuccess : Status::kEndOfFile;
  });
}

OpenedFile OpenFirmwareFile(Handle device, std::string_view name, uefi::SectionType section) {
  auto* volume = HandleProtocol<uefi::FirmwareVolume2Protocol>(device);
  if (!volume) return Status::kNotFound;
  FirmwareFileEntry file = TRY(FindFirmwareFile(*volume, name));
  PoolBuffer contents;
  if (section != uefi::SectionType::kAll) {  // Only reading a section tells its size.
    contents = TRY(ReadFirmwareFile(*volume, file.name, section));
    file.size = contents.size();
  }
  return MakeFile(file.size,
                  [=, contents = std::move(contents)](uint64_t position, MutableByteSpan buffer) mutable {
                    if (contents.empty()) contents = TRY(ReadFirmwareFile(*volume, file.name, section));
                    std::ranges::copy(TRY(SliceAt(contents, position, buffer.size())), buffer.begin());
                    return Status::kSuccess;
                  });
}

OpenedFile OpenWholeFirmwareVolume(Handle device) {
  auto* blocks = HandleProtocol<uefi::FirmwareVolumeBlockProtocol>(device);
  if (!blocks) return Status::kNotFound;
  DeviceWindow window;
  TRY(blocks->GetPhysicalAddress(blocks, &window.start));
  size_t size, count;
  for (uint64_t block = 0; Succeeded(blocks->GetBlockSize(blocks, block, &size, &count)) && count;
       block += count)
    window.length += size * count;
  if (window.length == 0) return Status::kVolumeCorrupted;
  return OpenMemoryWindow(window);
}

OpenedFile OpenMemoryWindow(DeviceWindow window) {
  const uint64_t room = UINT64_MAX - window.start;
  const uint64_t size = window.length ? std::min(window.length, room) : room;
  return MakeFile(size, [=](uint64_t position, MutableByteSpan buffer) {
    std::copy_n(reinterpret_cast<const uint8_t*>(window.start + position), buffer.size(), buffer.begin());
    return Status::kSuccess;
  });
}

OpenedFile OpenBlockWindow(Handle device, DeviceWindow window) {
  auto* blocks = HandleProtocol<uefi::BlockIoProtocol>(device);
  auto* disk = HandleProtocol<uefi::DiskIoProtocol>(device);
  if (!blocks || !disk) return Status::kNotFound;
  const uint64_t disk_size = blocks->media->block_size * (blocks->media->last_block + 1);
  if (window.start > disk_size) return Status::kNotFound;
  const uint64_t size =
      window.length ? std::min(window.length, UINT64_MAX - window.start) : disk_size - window.start;
  return MakeFile(size, [=, media_id = blocks->media->media_id](uint64_t position, MutableByteSpan buffer) {
    return disk->ReadDisk(disk, media_id, window.start + position, buffer.size(), buffer.data());
  });
}

OpenedFile OpenLoadFile(Handle device) {
  auto* loader = HandleProtocol<uefi::LoadFileProtocol>(device);
  if (!loader) return Status::kNotFound;
  return std::make_unique<LoadFile>(*loader, DevicePathOf(device));
}

}  // namespace foyer
