// Update files. No input has a trusted signature, so the search behind that check is also run on its own.
#include "platform/firmware_files.h"
#include "platform/support/volume_search.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/sim/faults.h"
#include "tests/sim/firmware.h"
#include "tests/sim/images.h"
#include "tests/sim/memory.h"
#include "tools/update/update_builder.h"
#include "update/flash/flash_hand_off.h"

namespace foyer::sim {
namespace {

std::vector<Bytes> Prepare() {
  StartFirmware();
  LargestBlock = 4 << 20;
  const Bytes driver =
      RegisterProgram("flash_driver", [](Handle, uefi::SystemTable*) { return Status::kSuccess; });
  const Bytes plain = tools::BuildVolume(
      {{FlashDriverFileGuid, uefi::FileType::kDriver, {{uefi::SectionType::kPe32, driver}}}});
  const Bytes nested = tools::BuildVolume(
      {{kDriverFileGuid, uefi::FileType::kVolumeImage, {{uefi::SectionType::kVolumeImage, plain}}}});
  // The same driver lies directly in a volume, in a volume within a volume, and in an update
  // image, so the search starts from shapes that it can follow inwards.
  return {plain, nested, tools::BuildUpdateImage(driver, plain)};
}

void Run(ByteSpan input) {
  // Both halves matter: a check could return no image and still have loaded a program on the way.
  Require(!CheckUpdate(input).image && LoadedPrograms.empty(), "an unsigned update is loaded");
  std::ignore = FfsFindSection(input, FlashDriverFileGuid, uefi::SectionType::kPe32);
  // No file is named here, so the search is not narrowed to the flash driver's.
  std::ignore = FfsFindSection(input, std::nullopt, uefi::SectionType::kPe32);
}

}  // namespace

const FuzzTarget kUpdateTarget{"update", Prepare, Run};

}  // namespace foyer::sim
