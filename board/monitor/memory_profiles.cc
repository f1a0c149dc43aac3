#include "board/monitor/memory_profiles.h"

#include <algorithm>

#include "board/forms/settings.h"
#include "platform/protocols/setup_interface.h"
#include "platform/support/byte_writer.h"
#include "platform/support/protocol.h"
#include "platform/support/wide_format.h"

namespace foyer::board {
namespace {

struct Profile {
  uint16_t speed;
  uint16_t millivolts;

  friend bool operator==(Profile, Profile) = default;
};
constexpr Profile kProfiles[] = {{3200, 1350}, {3600, 1400}};

// Empty outside setup.
MutableByteSpan TuningBeingEdited() {
  auto* setup = LocateProtocol<SetupInterfaceProtocol>();
  void* buffer = nullptr;
  size_t size = 0;
  if (!setup ||
      Failed(setup->FindVariable(kOcSettingsVariable.name, &kOcSettingsVariable.vendor, &buffer, &size)))
    return {};
  return {static_cast<uint8_t*>(buffer), size};
}

uint8_t EFIAPI GetState(MemoryProfileProtocol*) { return (1 << std::size(kProfiles)) - 1; }

// The settings can also be changed on the board's pages, so the name is brought up to date here.
uint8_t EFIAPI GetCurrent(MemoryProfileProtocol* self) {
  const TuningSettings tuning = ReadAt<TuningSettings>(TuningBeingEdited()).value_or(kTuning);
  const Profile* current = std::ranges::find(kProfiles, Profile{tuning.memory_speed, tuning.memory_voltage});
  std::ranges::fill(self->profile_name, u'\0');
  if (current == std::end(kProfiles)) return MemoryProfileProtocol::kNoProfile;
  std::ranges::copy(WideFormat(u"DDR4-%d %d.%02d V", current->speed, current->millivolts / 1000,
                               current->millivolts % 1000 / 10),
                    self->profile_name);
  return current - kProfiles;
}

void EFIAPI Select(MemoryProfileProtocol* self, uint8_t index) {
  const Profile chosen = index < std::size(kProfiles) ? kProfiles[index] : Profile{kAutomatic, kAutomatic};
  IgnoreStatus(WriteAt(TuningBeingEdited(), offsetof(TuningSettings, memory_speed), chosen.speed));
  IgnoreStatus(WriteAt(TuningBeingEdited(), offsetof(TuningSettings, memory_voltage), chosen.millivolts));
  GetCurrent(self);
}

}  // namespace

MemoryProfileProtocol& MemoryProfiles() {
  static MemoryProfileProtocol protocol{GetState, Select, GetCurrent};
  return protocol;
}

}  // namespace foyer::board
