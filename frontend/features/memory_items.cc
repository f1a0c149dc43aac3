/*
 * Produces the text of the value cells beside memory and voltage rows. FindMemInfoItem says
 * whether a prompt has such cells, and FormatMemInfoItem reads the hardware afresh for one cell.
 * Timings go by the layout that GetMemLayoutKind reports: either PCI configuration space, with one
 * controller selected at a time, or a unified controller reached through an index and data pair.
 * Voltages go through the reader named in the supply table. An empty text means that there is
 * nothing to show for the cell.
 */
#include "frontend/features/memory_items.h"

#include <algorithm>
#include <span>

#include "frontend/features/board_info.h"
#include "frontend/features/memory_item_tables.h"
#include "platform/hardware.h"
#include "platform/protocols/system_information.h"
#include "platform/support/pci_config.h"
#include "platform/support/protocol.h"
#include "platform/support/wait.h"
#include "platform/support/wide_format.h"

namespace foyer {
namespace {

using namespace memory_items;
using namespace std::chrono_literals;
using hardware::ReadMmio32;
using hardware::WriteMmio32;

// The same width as the %5d of the plain timings, so the columns line up.
constexpr size_t kCellWidth = 5;

// Null when the prompt has no row in this table, which lets callers try one table after another.
template <class Row, size_t N>
const Row* RowFor(const Row (&table)[N], uefi::StringId prompt) {
  const Row* row = std::ranges::find(table, prompt, &Row::prompt);
  return row == std::end(table) ? nullptr : row;
}

uint32_t Extract(const TimingField& field, uint32_t bits, uint8_t channel) {
  const int shift = field.shift + (channel == kChannelBCell ? field.shift_on_channel_b : 0);
  return (bits >> shift & field.mask) + field.bias;
}

// "40" gets three spaces in front and "53.3" one. The min keeps the subtraction from wrapping for
// text longer than a cell, which is returned whole.
std::u16string Padded(std::u16string_view text) {
  return std::u16string(kCellWidth - std::min(kCellWidth, text.size()), u' ').append(text);
}

// The two controllers of MemoryLayout::kPciControllers share their addresses; constructing one selects it.
class PciController {
 public:
  // Replaces the low three bits and keeps the rest: 0x12C with channel 1 becomes 0x129. The
  // selection outlasts the object, so finish with one controller before constructing the next.
  explicit PciController(uint8_t channel) {
    constexpr uint64_t kSelect = PciConfigAddress(0, kDevice, 1, 0x10C);
    constexpr uint32_t kSelectBits = 7;
    WriteMmio32(kSelect, (ReadMmio32(kSelect) & ~kSelectBits) | channel);
  }

  bool HasMemory() const { return Read(kFirstModule) != 0 || Read(kSecondModule) != 0; }
  uint32_t Read(uint16_t offset) const { return ReadMmio32(Address(offset)); }

  // 0 when the controller does not answer.
  uint32_t ReadIndirect(uint32_t index) const {
    constexpr uint32_t kDone = 1u << 31;
    WriteMmio32(Address(kIndex), index);
    // The data register is read after the done bit appears; before that it need not hold the value
    // asked for.
    return Succeeded(WaitUntil(10ms, [this] { return Read(kIndex) & kDone; })) ? Read(kData) : 0;
  }

 private:
  static constexpr uint8_t kDevice = 0x18;
  static constexpr uint16_t kFirstModule = 0x40, kSecondModule = 0x48, kIndex = 0x98, kData = 0x9C;

  static uint64_t Address(uint16_t offset) { return PciConfigAddress(0, kDevice, 2, offset); }
};

std::u16string OhmsText(std::span<const Resistance> codes, uint32_t code) {
  const auto match = std::ranges::find(codes, code, &Resistance::code);
  return Padded(match == codes.end() ? u"0" : match->ohms);
}

std::u16string ReadPciTiming(uefi::StringId prompt, uint8_t channel) {
  const PciController controller(channel);
  // Reads through the selection just made, so the controller must be constructed first.
  if (!controller.HasMemory()) return {};
  if (const TimingField* field = RowFor(kPciTimings, prompt))
    return WideFormat(u"%5d", Extract(*field, controller.Read(field->offset), channel));
  if (const TimingField* field = RowFor(kDriveStrengths, prompt))
    return OhmsText(kDriveStrengthOhms, controller.ReadIndirect(field->offset) & field->mask);
  if (const TimingField* field = RowFor(kTerminations, prompt))
    return OhmsText(kTerminationOhms, controller.ReadIndirect(field->offset) & field->mask);
  return {};
}

// The address must be written before the data is read. The pair is shared, so another access
// between the two steps would change what is returned.
uint32_t ReadManagementRegister(uint32_t address) {
  WriteMmio32(PciConfigAddress(0, 0, 0, 0xB8), address);
  return ReadMmio32(PciConfigAddress(0, 0, 0, 0xBC));
}

std::u16string ReadUnifiedTiming(uefi::StringId prompt, uint8_t channel, bool swapped) {
  constexpr uint32_t kControllers[] = {0x50000, 0x150000};
  constexpr uint32_t kClockRegister = 0x200, kClockBits = 0x7F;
  // A swapped layout exchanges the bases: channel 0 then reads at 0x150000 and channel 1 at
  // 0x50000.
  const uint32_t base = kControllers[channel ^ swapped];
  const TimingField* field = RowFor(kUnifiedTimings, prompt);
  // Clock bits of 0 mean a controller that is not running, and its cell stays empty.
  if (!field || !(ReadManagementRegister(base + kClockRegister) & kClockBits)) return {};
  return WideFormat(u"%5d", Extract(*field, ReadManagementRegister(base + field->offset), channel));
}

bool IsTiming(uefi::StringId prompt) {
  const MemoryLayout layout = GetMemLayoutKind();
  if (layout == MemoryLayout::kPciControllers)
    return RowFor(kPciTimings, prompt) || RowFor(kDriveStrengths, prompt) || RowFor(kTerminations, prompt);
  return layout != MemoryLayout::kUnknown && RowFor(kUnifiedTimings, prompt);
}

}  // namespace

MemoryLayout GetMemLayoutKind() {
  constexpr uint8_t kLayoutBits = 0x0F;
  uint8_t value = 0;
  if (auto* status = LocateProtocol<OcStatusProtocol>())
    IgnoreStatus(status->Read(status, OcStatusProtocol::kMemoryLayout, &value));
  // The low four bits count, so 0x12 is taken as 2; a value beyond kUnified becomes kUnknown.
  const MemoryLayout layout{uint8_t(value & kLayoutBits)};
  return layout <= MemoryLayout::kUnified ? layout : MemoryLayout::kUnknown;
}

// The result is the highest cell of the row: channel B for a timing, which thus has a cell for
// each channel, or the voltage cell for a supply.
std::optional<uint8_t> FindMemInfoItem(uefi::StringId prompt) {
  if (IsTiming(prompt)) return kChannelBCell;
  return RowFor(kSupplies, prompt) ? std::optional(kVoltageCell) : std::nullopt;
}

std::u16string FormatMemInfoItem(uefi::StringId prompt, uint8_t cell) {
  if (cell == kVoltageCell) {
    const Supply* supply = RowFor(kSupplies, prompt);
    // 1005 millivolts become "1.005V". A prompt without a supply, or a failed reading, gives
    // "0.000V" rather than an empty text.
    const uint64_t millivolts = supply ? ReadSupplyVoltage(supply->reader).value_or(0) : 0;
    return WideFormat(u"%d.%03dV", millivolts / 1000, millivolts % 1000);
  }
  if (cell == kCountCell) return WideFormat(u"%3d", 0);
  const MemoryLayout layout = GetMemLayoutKind();
  // Past this check `cell` is 0 or 1 and can serve as the channel number.
  if (cell > kChannelBCell || layout == MemoryLayout::kUnknown) return {};
  if (layout == MemoryLayout::kPciControllers) return ReadPciTiming(prompt, cell);
  return ReadUnifiedTiming(prompt, cell, layout == MemoryLayout::kUnifiedSwapped);
}

}  // namespace foyer
