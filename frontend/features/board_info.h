// The board's readings and facts, as texts for the monitor panel and the easy mode. Texts hold colour
// escapes. Everything here has a value also when the board offers none of its optional protocols.
#pragma once

#include <optional>
#include <string>

#include "platform/uefi/base.h"

namespace foyer {

inline constexpr std::u16string_view kGreyText = u"\x1B[;37;m";
inline constexpr std::u16string_view kWhiteText = u"\x1B[;45;m";
inline constexpr std::u16string_view kRedText = u"\x1B[;42;m";

inline constexpr size_t kDimmSlotCount = 2;

// At every start of setup, before its pages are built.
void InitBoardInfo();

enum class BoardValue {
  kProcessorMhz,
  kBaseClock,  // In tenths of a MHz.
  kRatio,      // In thousandths.
  kMemoryMhz,
  kMemoryMegabytes,
  kCpuTemperature,  // In whole degrees Celsius.
  kBoardTemperature,
  kCoreVoltage,  // In millivolts.
  kMemoryVoltage,
  kRail3V3,
  kRail5V,
  kRail12V,
  kCpuFanSpeed,  // In RPM.
  kChassisFanSpeed,
  kSpareFanSpeed,  // A header without a sensor of its own.
  kSpareVoltage,   // Always 0.
};

// Nothing when its source is missing.
std::optional<uint64_t> GetBoardValue(BoardValue item);

// With its unit; red outside its safe range. "N/A" without a source, and for a fan that stands still.
// Texts are in the current language, so a page that keeps a reading keeps its value and formats it when
// shown.
std::u16string FormatBoardText(BoardValue item);
std::u16string FormatBoardText(BoardValue item, std::optional<uint64_t> value);

// The model and the firmware's version.
std::u16string FormatBoardLine();
// A long name is broken into two lines.
std::u16string FormatProcessorName();
// Size and speed.
std::u16string FormatMemorySummary();
std::u16string FormatDimmLine(uint8_t slot);

// A supply's millivolts; nothing when nobody reads it.
std::optional<uint64_t> ReadSupplyVoltage(const uefi::Guid& reader);

bool IsCpuSignature800F80();

}  // namespace foyer
