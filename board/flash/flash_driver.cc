#include "board/flash/flash_driver.h"

#include <algorithm>

#include "board/core/flash_chip.h"
#include "board/core/log.h"
#include "platform/firmware_files.h"
#include "platform/protocols/flash_update.h"
#include "platform/support/firmware_identity.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/support/volume_search.h"

namespace foyer {
namespace {

constexpr size_t kSectorSize = 64 << 10;
// A real chip needs about this long to erase a sector.
constexpr size_t kEraseMicroseconds = 40'000;

struct DriverState {
  void Describe(const FirmwareIdentity& identity) {
    const std::string version = Narrow(identity.version);
    model = Narrow(identity.model);
    major_version = version.substr(0, version.size() / 2);
    minor_version = version.substr(version.size() / 2);
    date = Narrow(identity.release_date);
    info = {.major_version = major_version.c_str(),
            .minor_version = minor_version.c_str(),
            .date = date.c_str(),
            .options = &options,
            .steps_left = &sectors_left,
            .model = model.c_str(),
            .error = ""};
  }

  std::string model, major_version, minor_version, date;
  uint32_t options = 0;
  uint32_t sectors_left = 0;
  FlashUpdateInfo info{};
};
DriverState state;

// The image's signature vouches for the lengths in its headers.
Result<ByteSpan> VolumeAt(const void* start) {
  const auto* bytes = static_cast<const uint8_t*>(start);
  const auto header = *ReadAt<uefi::VolumeHeader>({bytes, sizeof(uefi::VolumeHeader)});
  if (header.signature != header.kSignature) return Status::kVolumeCorrupted;
  return ByteSpan(bytes, header.length);
}

// The volume that is meant for the chip follows the one that brought this driver.
Result<ByteSpan> AcceptImage(const void* image) {
  const ByteSpan own_volume = TRY(VolumeAt(image));
  const ByteSpan volume = TRY(VolumeAt(own_volume.data() + own_volume.size()));
  const FoundSection file = TRY(FfsFindSection(volume, kIdentityFileGuid, uefi::SectionType::kRaw));
  const FirmwareIdentity identity = TRY(FirmwareIdentity::Parse(file.data));
  if (identity.model != RunningFirmware().model) return Status::kIncompatibleVersion;
  if (volume.size() > TRY(board::FlashChip::Find()).capacity()) return Status::kVolumeFull;
  state.Describe(identity);
  state.sectors_left = AlignUp(volume.size(), kSectorSize) / kSectorSize;
  return volume;
}

Status Program(ByteSpan volume, FlashUpdateProtocol::Callback on_progress) {
  board::FlashChip chip = TRY(board::FlashChip::Find());
  for (size_t offset = 0; offset < volume.size(); offset += kSectorSize) {
    IgnoreStatus(Boot().Stall(kEraseMicroseconds));
    TRY(chip.Write(offset, volume.subspan(offset, std::min(kSectorSize, volume.size() - offset))));
    --state.sectors_left;
    on_progress();
  }
  return std::ranges::equal(TRY(chip.ReadVolume()), volume) ? Status::kSuccess : Status::kCrcError;
}

uint32_t EFIAPI Check(const void* image, FlashUpdateProtocol::Callback, uint32_t) {
  return !AcceptImage(image);
}

uint32_t EFIAPI Flash(const void* image, FlashUpdateProtocol::Callback on_progress, uint32_t) {
  const Result<ByteSpan> volume = AcceptImage(image);
  const Status status = volume ? Program(*volume, on_progress) : volume.status();
  board::Log(u"flashing: %r", status);
  state.info.error = volume
                         ? "The flash chip could not be written. Try again before you switch the machine off."
                         : "The image is not meant for this board.";
  return Failed(status);
}

}  // namespace

Status EFIAPI FlashDriverEntry(Handle /*image*/, uefi::SystemTable* system_table) {
  SetSystemTable(system_table);
  board::Log(u"flash driver started");
  state.Describe(RunningFirmware());
  static FlashUpdateProtocol protocol{.info = &state.info, .Flash = Flash, .Check = Check};
  Handle handle = nullptr;
  return InstallProtocol<FlashUpdateProtocol>(handle, &protocol);
}

}  // namespace foyer
