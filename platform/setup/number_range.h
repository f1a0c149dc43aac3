// The numbers that a numeric question takes. The driver and a board judge stored numbers by the same rule.
#pragma once

#include <cstddef>
#include <cstdint>

namespace foyer {

// Numbers are in 64 bits, negative ones in two's complement. The arithmetic is exact: nothing wraps.
struct NumberRange {
  uint64_t minimum = 0;
  uint64_t maximum = 0;
  uint64_t step = 0;
  bool is_signed = false;

  // Maps the numbers onto the unsigned ones, keeping their order.
  constexpr uint64_t Rank(uint64_t number) const { return is_signed ? number ^ (uint64_t{1} << 63) : number; }

  constexpr uint64_t Clamp(uint64_t number) const {
    if (Rank(number) < Rank(minimum)) return minimum;
    return Rank(number) > Rank(maximum) ? maximum : number;
  }

  constexpr bool Contains(uint64_t number) const {
    return Rank(number) >= Rank(minimum) && Rank(number) <= Rank(maximum);
  }

  // An edit lands on a step from the minimum, so a number between steps was not set in setup.
  constexpr bool Takes(uint64_t number) const {
    return Contains(number) && (step == 0 || (Rank(number) - Rank(minimum)) % step == 0);
  }

  // The number that the range takes and that lies closest to `number`; the lower one of two as close.
  constexpr uint64_t Nearest(uint64_t number) const {
    const uint64_t clamped = Clamp(number);
    if (step == 0 || Rank(minimum) > Rank(maximum)) return clamped;
    const uint64_t past_step = (Rank(clamped) - Rank(minimum)) % step;
    const uint64_t below = clamped - past_step;
    const bool above_in_range = Rank(maximum) - Rank(below) >= step;
    return above_in_range && step - past_step < past_step ? below + step : below;
  }

  // A number stored in `width` bytes, as the range compares it.
  constexpr uint64_t Widen(uint64_t stored, size_t width) const {
    const unsigned spare_bits = width > 0 && width < sizeof stored ? 8 * (sizeof stored - width) : 0;
    return is_signed ? int64_t(stored << spare_bits) >> spare_bits : stored;
  }

  // Stays where a step would leave the range.
  constexpr uint64_t Step(uint64_t number, bool up) const {
    const uint64_t low = Rank(up ? number : minimum);
    const uint64_t high = Rank(up ? maximum : number);
    if (low > high || high - low < step) return number;
    return up ? number + step : number - step;
  }
};

}  // namespace foyer
