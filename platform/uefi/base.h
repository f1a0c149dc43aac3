// The types that every UEFI interface is built from.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/uefi/guid.h"
#include "platform/uefi/status.h"

// The UEFI calling convention. Every protocol function uses it, in both builds.
#define EFIAPI __attribute__((ms_abi))

namespace uefi {

using Handle = struct OpaqueHandle*;
using Event = struct OpaqueEvent*;
using PhysicalAddress = uint64_t;

// Task priority level: code runs undisturbed by notify functions of its own level and below.
enum class Tpl : size_t { kApplication = 4, kCallback = 8, kNotify = 16, kHighLevel = 31 };

struct TableHeader {
  uint64_t signature;
  uint32_t revision;
  uint32_t header_size;
  uint32_t crc32;
  uint32_t reserved;
};
static_assert(sizeof(TableHeader) == 24);

struct Time {
  uint16_t year;
  uint8_t month;
  uint8_t day;
  uint8_t hour;
  uint8_t minute;
  uint8_t second;
  uint8_t pad1;
  uint32_t nanosecond;
  int16_t time_zone;
  uint8_t daylight;
  uint8_t pad2;

  friend constexpr bool operator==(const Time&, const Time&) = default;
};
static_assert(sizeof(Time) == 16);

// A 24-bit little-endian length, as in package, file and section headers.
struct Uint24 {
  uint8_t bytes[3];

  static constexpr uint32_t kMax = 0xFFFFFF;
  static constexpr Uint24 From(size_t value) {
    return {{uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16)}};
  }
  constexpr uint32_t value() const { return bytes[0] | bytes[1] << 8 | bytes[2] << 16; }
};

}  // namespace uefi
