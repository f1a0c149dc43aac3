// The timings and voltages that the hardware reports, for the rows of the board's forms that set them. A row
// is recognised by the id of its prompt.
#pragma once

#include <optional>
#include <string>

#include "platform/uefi/hii.h"

namespace foyer {

// How the memory controllers are reached.
enum class MemoryLayout : uint8_t { kUnknown, kPciControllers, kUnifiedSwapped, kUnified };
MemoryLayout GetMemLayoutKind();

// A timing has a cell for each channel, a voltage a single one.
inline constexpr uint8_t kChannelACell = 0;
inline constexpr uint8_t kChannelBCell = 1;
// The two cells after these are channels that no layout has, and stay empty.
inline constexpr uint8_t kCountCell = 4;  // Always 0.
inline constexpr uint8_t kVoltageCell = 255;

// The row's last cell; nothing for a row that has none.
std::optional<uint8_t> FindMemInfoItem(uefi::StringId prompt);

// Empty for a channel without memory.
std::u16string FormatMemInfoItem(uefi::StringId prompt, uint8_t cell);

}  // namespace foyer
