// The monitor chip's smart-fan registers, as HwMonitorIoProtocol reaches them by bank and index: what Foyer
// writes and what the board's chip, or its model, must follow.
#pragma once

#include <cstddef>
#include <cstdint>

namespace foyer::fan_chip {

inline constexpr size_t kChannels = 2;  // The CPU fan's first, then the chassis fan's.

// Slopes count eighths of a duty step for each degree, in seven bits.
inline constexpr int kSlopeUnit = 8;
inline constexpr uint8_t kSlopeBits = 0x7F;

// Each channel has a block of these in its bank, `kStride` bytes after the previous channel's.
template <class Block>
constexpr uint8_t IndexOf(size_t channel, size_t offset) {
  return static_cast<uint8_t>(Block::kFirst + channel * Block::kStride + offset);
}

// The first segment of the curve: from the start temperature on, the duty rises by the slope until the
// full temperature. Below the stop temperature the fan stands still.
struct SegmentRegisters {
  static constexpr uint8_t kBank = 0, kFirst = 0x60, kStride = 8;
  static constexpr uint8_t kNeverStop = 0x80;
  static constexpr uint8_t kSlopeHighBit = 0x80;  // Not part of the slope; the chip's own.

  uint8_t stop_temperature;
  uint8_t start_temperature;
  uint8_t full_temperature;
  uint8_t start_duty;
  uint8_t slope;
  uint8_t hysteresis;
};
static_assert(sizeof(SegmentRegisters) == 6 && SegmentRegisters::kStride >= sizeof(SegmentRegisters));

// The bends of the curve: from its temperature on, the slope changes by the step, in the slope's units. The
// high bit of a step switches its bend on.
struct BendRegisters {
  static constexpr uint8_t kBank = 2, kFirst = 0x10, kStride = 16;
  static constexpr uint8_t kEnabled = 0x80;

  uint8_t temperature;
  uint8_t step;
  uint8_t reserved1;
  uint8_t offset;
  uint8_t reserved2;
  uint8_t second_step;
  uint8_t reserved3[3];
  uint8_t third_step;
};
static_assert(offsetof(BendRegisters, step) == 1 && offsetof(BendRegisters, offset) == 3);
static_assert(offsetof(BendRegisters, second_step) == 5 && offsetof(BendRegisters, third_step) == 9);

// One byte for each channel: its high bit hands the channel to the chip's curve.
struct AutomaticControlRegister {
  static constexpr uint8_t kBank = 0, kFirst = 0x15, kStride = 1;
  static constexpr uint8_t kOn = 0x80;
};

// Setting its high bit and clearing it again has the chip take the curves.
struct ReloadRegister {
  static constexpr uint8_t kBank = 0, kIndex = 0x0A;
  static constexpr uint8_t kLatch = 0x80;
};

}  // namespace foyer::fan_chip
