#include "toolkit/files/volume_file.h"

#include <algorithm>

#include "platform/support/byte_reader.h"
#include "platform/support/hex_text.h"
#include "platform/support/open_file.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/uefi/block_io.h"
#include "platform/uefi/load_file.h"
#include "toolkit/files/device_files.h"

namespace foyer {
namespace {

Handle FindVolumeByLabel(std::string_view beginning) {
  const auto matches = [](char wanted, char actual) {
    return wanted == actual || (wanted == '_' && actual == ' ');
  };
  for (Handle device : LocateHandles(uefi::SimpleFileSystemProtocol::kGuid)) {
    const Result<OpenFile> root = OpenVolumeRoot(device);
    if (!root) continue;
    const Result<PoolBuffer> info = ReadFileInfo(**root, uefi::FileSystemInfo::kGuid);
    if (!info || info->size() < sizeof(uefi::FileSystemInfo)) continue;
    const std::string label = Narrow(TextIn(ByteSpan(*info).subspan(sizeof(uefi::FileSystemInfo))));
    if (std::ranges::equal(beginning, label.substr(0, beginning.size()), matches)) return device;
  }
  return nullptr;
}

// The device of that kind whose number is the first in `name`.
Handle NumberedDevice(const Guid& protocol, std::string_view name) {
  const std::vector<Handle> devices = LocateHandles(protocol);
  auto digit = std::ranges::find_if(name, IsDigit);
  if (digit == name.end()) return nullptr;
  size_t number = 0;
  for (; digit != name.end() && IsDigit(*digit) && number < devices.size(); ++digit)
    number = number * 10 + (*digit - '0');
  return number < devices.size() ? devices[number] : nullptr;
}

uint64_t LeadingHexNumber(std::string_view text) {
  Bytes bytes = HexStringToBytes(Widen(text));
  bytes.resize(sizeof(uint64_t));
  return *ReadAt<uint64_t>(bytes);
}

DeviceWindow ParseWindow(std::string_view path) {
  const size_t colon = path.find(':');
  return {.start = LeadingHexNumber(path),
          .length = colon == path.npos ? 0 : LeadingHexNumber(path.substr(colon + 1))};
}

OpenedFile OpenFirmwarePath(Handle device, std::string_view path, uefi::SectionType section) {
  if (path.starts_with('/') || path.starts_with('\\')) path.remove_prefix(1);
  if (const size_t colon = path.rfind(':'); colon != path.npos) {
    section = uefi::SectionType(uint8_t(LeadingHexNumber(path.substr(colon + 1))));
    path = path.substr(0, colon);
  }
  return path.empty() ? OpenWholeFirmwareVolume(device) : OpenFirmwareFile(device, path, section);
}

OpenedFile Open(std::string_view name, uint64_t mode, uefi::SectionType default_section) {
  const size_t colon = name.find(':');
  if (colon == name.npos) return Status::kNotFound;  // There is no current directory.
  const std::string_view path = colon + 1 < name.size() ? name.substr(colon + 1) : "\\";

  if (Handle volume = FindVolumeByLabel(name.substr(0, colon))) return OpenFileOnVolume(volume, path, mode);
  if (StartsWithIgnoringCase(name, "fs"))
    return OpenFileOnVolume(NumberedDevice(uefi::SimpleFileSystemProtocol::kGuid, name), path, mode);
  if (StartsWithIgnoringCase(name, "fv"))
    return OpenFirmwarePath(NumberedDevice(uefi::FirmwareVolume2Protocol::kGuid, name), path,
                            default_section);
  if (StartsWithIgnoringCase(name, "a")) return OpenMemoryWindow(ParseWindow(path));
  if (StartsWithIgnoringCase(name, "b"))
    return OpenBlockWindow(NumberedDevice(uefi::BlockIoProtocol::kGuid, name), ParseWindow(path));
  if (StartsWithIgnoringCase(name, "l"))
    return OpenLoadFile(NumberedDevice(uefi::LoadFileProtocol::kGuid, name));
  return Status::kNotFound;
}

}  // namespace

Status VolumeFile::Read(MutableByteSpan buffer) {
  if (buffer.size() > Size() - position_) return Status::kEndOfFile;
  if (!buffer.empty()) TRY(ReadAt(position_, buffer));
  position_ += buffer.size();
  return Status::kSuccess;
}

Status VolumeFile::Seek(uint64_t offset, SeekOrigin origin) {
  if (origin == SeekOrigin::kEnd && offset != 0) return Status::kUnsupported;
  const uint64_t base = origin == SeekOrigin::kStart     ? 0
                        : origin == SeekOrigin::kCurrent ? position_
                                                         : Size();
  if (offset > Size() - base) return Status::kNotFound;
  position_ = base + offset;
  return Status::kSuccess;
}

std::unique_ptr<VolumeFile> OpenVolumeFile(std::string_view name, uint64_t mode,
                                           uefi::SectionType default_section) {
  return Open(name, mode, default_section).value_or(nullptr);
}

}  // namespace foyer
