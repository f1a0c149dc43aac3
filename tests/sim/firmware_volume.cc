/*
 * Parses firmware volumes into files, serves them through Firmware Volume 2 and starts their
 * drivers. A volume enters through OpenVolume, directly or from ProcessFirmwareVolume, and joins a
 * list that Dispatch walks. Reads search the parsed files by name and rebuild or copy the data on
 * demand.
 */
#include "tests/sim/firmware_volume.h"

#include <algorithm>
#include <list>

#include "platform/support/device_path.h"
#include "platform/support/protocol.h"
#include "platform/uefi/dxe_services.h"
#include "tests/sim/faults.h"
#include "tests/sim/memory.h"

namespace foyer::sim {
namespace {

class FirmwareVolume : public uefi::FirmwareVolume2Protocol {
 public:
  FirmwareVolume(std::vector<tools::VolumeFile> files, uint32_t number)
      : FirmwareVolume2Protocol{}, files_(std::move(files)) {
    ReadFile = Thunk<&FirmwareVolume::OnReadFile>::Call;
    ReadSection = Thunk<&FirmwareVolume::OnReadSection>::Call;
    GetNextFile = Thunk<&FirmwareVolume::OnGetNextFile>::Call;
    key_size = sizeof(size_t);
    // The number makes each volume's device path distinct: the first volume gets 0, the second 1.
    const Guid name{.data1 = number};
    path_.Append({uefi::kFirmwareVolumeNode, AsBytes(name)});
    IgnoreStatus(InstallProtocol(handle_, uefi::DevicePathProtocol::kGuid,
                                 const_cast<uefi::DevicePathProtocol*>(path_.get())));
    IgnoreStatus(InstallProtocol<FirmwareVolume2Protocol>(handle_, this));
  }

  Handle handle() const { return handle_; }

  // The flag is set before any driver runs, so a driver that calls Dispatch itself does not start
  // this volume again. Drivers start in file order, and one that fails to load is skipped.
  void DispatchOnce() {
    if (std::exchange(dispatched_, true)) return;
    for (const tools::VolumeFile& file : files_) {
      if (file.type != uefi::FileType::kDriver) continue;
      const DevicePath path = DevicePath(path_).Append(uefi::FirmwareFileNode{file.name});
      Handle image = nullptr;
      if (Succeeded(Boot().LoadImage(false, nullptr, path.get(), nullptr, 0, &image))) {
        LastDispatchStatus = Status::kNotStarted;
        LastDispatchStatus = Boot().StartImage(image, nullptr, nullptr);
      }
    }
  }

 private:
  // A null `*buffer` asks for a pool allocation, which then belongs to the caller; otherwise the
  // data goes into the caller's own buffer.
  static Status Deliver(ByteSpan data, void** buffer, size_t* size) {
    if (*buffer) return CopyOut(data, *buffer, size);
    *buffer = PoolCopy(data);
    *size = data.size();
    return Status::kSuccess;
  }

  // A null `buffer` asks for type and size only, which is how OnGetNextFile uses it.
  Status OnReadFile(const Guid* name, void** buffer, size_t* size, uefi::FileType* type, uint32_t*,
                    uint32_t*) {
    const auto file = std::ranges::find(files_, *name, &tools::VolumeFile::name);
    if (file == files_.end()) return Status::kNotFound;
    const Bytes body = tools::BuildSections(file->sections);
    *type = file->type;
    if (buffer) return Deliver(body, buffer, size);
    *size = body.size();
    return Status::kSuccess;
  }

  Status OnReadSection(const Guid* name, uefi::SectionType type, size_t instance, void** buffer, size_t* size,
                       uint32_t*) {
    TRY(EnterService("ReadSection"));
    const auto file = std::ranges::find(files_, *name, &tools::VolumeFile::name);
    if (file == files_.end()) return Status::kNotFound;
    for (const tools::Section& section : file->sections) {
      // The count drops only on sections of the wanted type. For instance 1 of type A in the order
      // A, B, A, the first A takes it to 0, B leaves it alone, and the last A matches.
      if (section.type == type && instance-- == 0) return Deliver(section.data, buffer, size);
    }
    return Status::kNotFound;
  }

  // `key` is the caller's index of the next file and starts at zero. `type` is the filter on entry
  // and the file's own type on return, so a caller after all types sets kAll again before each
  // call.
  Status OnGetNextFile(void* key, uefi::FileType* type, Guid* name, uint32_t*, size_t* size) {
    for (size_t& next = *static_cast<size_t*>(key); next < files_.size();) {
      const tools::VolumeFile& file = files_[next++];
      if (*type != uefi::FileType::kAll && *type != file.type) continue;
      *name = file.name;
      return OnReadFile(name, nullptr, size, type, nullptr, nullptr);
    }
    return Status::kNotFound;
  }

  std::vector<tools::VolumeFile> files_;
  DevicePath path_;
  Handle handle_ = nullptr;
  bool dispatched_ = false;
};

// A list, since each volume registers its own address and must not move. A volume that a driver
// opens during Dispatch lands at the end and is still reached in that pass.
std::list<FirmwareVolume> volumes;

Result<tools::VolumeFile> ReadVolumeFile(ByteReader& volume) {
  TRY(volume.Seek(AlignUp(volume.position(), uefi::FileHeader::kAlignment)));
  const auto header = TRY(volume.Read<uefi::FileHeader>());
  tools::VolumeFile file{header.name, header.type};
  // The size in a header counts the header too, for files and sections alike.
  ByteReader body(TRY(volume.Take(header.size.value() - sizeof header)));
  while (!body.AtEnd()) {
    TRY(body.Seek(AlignUp(body.position(), uefi::SectionHeader::kAlignment)));
    const auto section = TRY(body.Read<uefi::SectionHeader>());
    file.sections.push_back(
        {section.type, Bytes(std::from_range, TRY(body.Take(section.size.value() - sizeof section)))});
  }
  return file;
}

Status EFIAPI ProcessFirmwareVolume(const void* volume, size_t size, Handle* handle) {
  // The firmware keeps the memory it is given.
  static std::vector<const void*> kept;
  kept.push_back(volume);
  *handle = OpenVolume(ParseVolume({static_cast<const uint8_t*>(volume), size}));
  return Status::kSuccess;
}

Status EFIAPI Dispatch() {
  for (FirmwareVolume& volume : volumes) volume.DispatchOnce();
  return Status::kSuccess;
}

}  // namespace

void ProvideDispatcher() {
  static uefi::DxeServices services{.Dispatch = Dispatch, .ProcessFirmwareVolume = ProcessFirmwareVolume};
  IgnoreStatus(Boot().InstallConfigurationTable(&uefi::DxeServices::kGuid, &services));
}

std::vector<tools::VolumeFile> ParseVolume(ByteSpan volume) {
  ByteReader reader(volume);
  IgnoreStatus(reader.Seek(reader.Peek<uefi::VolumeHeader>().value_or({}).header_length));
  // Reading stops at the first file that does not parse, so running out of files is no error and
  // those already read are kept.
  std::vector<tools::VolumeFile> files;
  while (auto file = ReadVolumeFile(reader)) files.push_back(*std::move(file));
  return files;
}

Handle OpenVolume(std::vector<tools::VolumeFile> files) {
  return volumes.emplace_back(std::move(files), volumes.size()).handle();
}

}  // namespace foyer::sim
