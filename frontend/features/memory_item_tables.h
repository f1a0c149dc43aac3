// Where the hardware keeps the value of each row that memory_items.h knows, by the id of the row's prompt.
#pragma once

#include <string_view>

#include "platform/protocols/hardware_monitor.h"
#include "platform/uefi/hii.h"

namespace foyer::memory_items {

// One bit field in a register, decoded as the register shifted right, masked, then raised by
// `bias`. Members that a row leaves out are 0, so a row without a shift starts at bit 0.
struct TimingField {
  // Must be unique within a table, because a lookup stops at the first match. The same id may
  // stand in the PCI and the unified table with another place and width: 1977 has a five-bit mask
  // in one and a six-bit mask in the other. Two ids may also share one field, as 2070 and 2157 do.
  uefi::StringId prompt;
  // What it is relative to depends on the table. Rows of kPciTimings must fit in 16 bits, the
  // width that PciController::Read takes, while the indirect indexes, such as 0x209041, need more.
  uint32_t offset;
  // Applied after the shift, so it is written from bit 0 up. Mask 0x3F with shift 24 covers bits
  // 24 to 29: a register of 0x24000000 gives 0x24, or 36.
  uint32_t mask;
  uint8_t shift = 0;
  // For prompt 1989 a register of 0x01040100 gives 0x100, or 256, for channel A, and after a
  // further shift by 16 gives 0x104, or 260, for channel B.
  uint8_t shift_on_channel_b = 0;  // Added where one register holds both channels.
  // Added after the mask, for a field that counts from 0 where the row counts from 1. The single
  // bit of prompt 2023 is shown as 1 or 2.
  uint8_t bias = 0;
};

// In the configuration space of the PCI controllers' DRAM function.
inline constexpr TimingField kPciTimings[] = {
    {.prompt = 1977, .offset = 0x200, .mask = 0x1F, .shift = 0},
    {.prompt = 1979, .offset = 0x200, .mask = 0x1F, .shift = 8},
    {.prompt = 1981, .offset = 0x200, .mask = 0x1F, .shift = 16},
    {.prompt = 1983, .offset = 0x200, .mask = 0x3F, .shift = 24},
    {.prompt = 2023, .offset = 0x094, .mask = 0x1, .shift = 20, .bias = 1},
    {.prompt = 1985, .offset = 0x204, .mask = 0x7F, .shift = 0},
    {.prompt = 2062, .offset = 0x204, .mask = 0xF, .shift = 24},
    {.prompt = 2064, .offset = 0x204, .mask = 0xF, .shift = 8},
    {.prompt = 2070, .offset = 0x204, .mask = 0xF, .shift = 12},
    {.prompt = 1987, .offset = 0x20C, .mask = 0xF, .shift = 8},
    {.prompt = 2072, .offset = 0x20C, .mask = 0xF, .shift = 12},
    {.prompt = 2060, .offset = 0x20C, .mask = 0x1F, .shift = 0},
    {.prompt = 2066, .offset = 0x22C, .mask = 0x1F, .shift = 0},
    {.prompt = 2068, .offset = 0x204, .mask = 0x3F, .shift = 16},
    {.prompt = 1989, .offset = 0x2A0, .mask = 0x7FF, .shift_on_channel_b = 16},
    {.prompt = 2082, .offset = 0x218, .mask = 0x3, .shift = 30},
    {.prompt = 2084, .offset = 0x218, .mask = 0xF, .shift = 24},
    {.prompt = 2086, .offset = 0x218, .mask = 0xF, .shift = 16},
    {.prompt = 2088, .offset = 0x218, .mask = 0xF, .shift = 8},
    {.prompt = 2090, .offset = 0x218, .mask = 0xF, .shift = 0},
    {.prompt = 2092, .offset = 0x21C, .mask = 0xF, .shift = 28},
    {.prompt = 2094, .offset = 0x21C, .mask = 0xF, .shift = 24},
    {.prompt = 2096, .offset = 0x21C, .mask = 0x1F, .shift = 16},
    {.prompt = 2098, .offset = 0x21C, .mask = 0x1F, .shift = 8},
    {.prompt = 2125, .offset = 0x214, .mask = 0xF, .shift = 16},
    {.prompt = 2127, .offset = 0x214, .mask = 0xF, .shift = 8},
    {.prompt = 2129, .offset = 0x214, .mask = 0xF, .shift = 0},
    {.prompt = 2131, .offset = 0x20C, .mask = 0x7FF, .shift = 20},
    {.prompt = 2123, .offset = 0x094, .mask = 0x1, .shift = 15},
    {.prompt = 2133, .offset = 0x208, .mask = 0x3FF, .shift = 20},
    {.prompt = 2135, .offset = 0x208, .mask = 0xFFFF, .shift = 0},
    {.prompt = 2137, .offset = 0x220, .mask = 0x3F, .shift = 8},
    {.prompt = 2139, .offset = 0x220, .mask = 0xF, .shift = 0},
    {.prompt = 2141, .offset = 0x224, .mask = 0xFF, .shift = 24},
    {.prompt = 2143, .offset = 0x224, .mask = 0xF, .shift = 8},
    {.prompt = 2145, .offset = 0x224, .mask = 0x1F, .shift = 0},
    {.prompt = 2147, .offset = 0x228, .mask = 0xFF, .shift_on_channel_b = 8},
    {.prompt = 2151, .offset = 0x22C, .mask = 0xFF, .shift = 24},
};

// Behind that function's index and data registers. Their values are codes for ohms.
inline constexpr TimingField kDriveStrengths[] = {
    {.prompt = 2025, .offset = 0x3041, .mask = 0x3F},
    {.prompt = 2026, .offset = 0x209041, .mask = 0x3F},
    {.prompt = 2027, .offset = 0x4041, .mask = 0x3F},
    {.prompt = 2028, .offset = 0x102041, .mask = 0x3F},
};
// Read like the drive strengths: the mask is applied to the raw value, and shift and bias are not
// used, so a field that starts above bit 0 would not work here. The last row has four bits, so of
// the codes in kTerminationOhms it can match those up to 15.
inline constexpr TimingField kTerminations[] = {
    {.prompt = 2029, .offset = 0x10041, .mask = 0x7F},
    {.prompt = 2030, .offset = 0x18041, .mask = 0x7F},
    {.prompt = 2031, .offset = 0x1B04D, .mask = 0xF},
};

// Pairs a masked register value with the text to show. The order of rows does not matter, and a
// code without a row is shown as 0.
struct Resistance {
  uint32_t code;
  // Text rather than a number, because some values have a fraction. Keep it within the five
  // characters of a cell, since longer text is not cut.
  std::u16string_view ohms;
};
// Each code is a run of set bits from bit 0, and the value is 120 divided by their number: 7 has
// three bits, so 40, and 31 has five, so 24. A code with a gap, such as 5, has no row.
inline constexpr Resistance kDriveStrengthOhms[] = {
    {1, u"120"}, {3, u"60"}, {7, u"40"}, {15, u"30"}, {31, u"24"}, {63, u"20"},
};
// The rows fit 480 divided by a sum of weights: 1 each for bits 0 and 1, 2 each for bits 2 and 3,
// and 4 each for bits 4 to 6. Code 53 is bits 0, 2, 4 and 5, so 1 + 2 + 4 + 4 = 11, and 480 / 11
// gives 43.6. The value 68 is written without its fraction.
inline constexpr Resistance kTerminationOhms[] = {
    {1, u"480"},    {4, u"240"},    {5, u"160"},   {12, u"120"}, {13, u"96"},    {15, u"80"},
    {21, u"68"},    {48, u"60"},    {49, u"53.3"}, {52, u"48"},  {53, u"43.6"},  {112, u"40"},
    {113, u"36.9"}, {116, u"34.3"}, {117, u"32"},  {124, u"30"}, {125, u"28.2"}, {127, u"26.7"},
};

// From the base of a unified controller.
inline constexpr TimingField kUnifiedTimings[] = {
    {.prompt = 1977, .offset = 0x204, .mask = 0x3F, .shift = 0},
    {.prompt = 1981, .offset = 0x208, .mask = 0x3F, .shift = 16},
    {.prompt = 1983, .offset = 0x204, .mask = 0x7F, .shift = 8},
    {.prompt = 2100, .offset = 0x204, .mask = 0x3F, .shift = 16},
    {.prompt = 2102, .offset = 0x204, .mask = 0x3F, .shift = 24},
    {.prompt = 2070, .offset = 0x20C, .mask = 0x1F, .shift = 8},
    {.prompt = 2064, .offset = 0x20C, .mask = 0x1F, .shift = 0},
    {.prompt = 2153, .offset = 0x208, .mask = 0xFF, .shift = 0},
    {.prompt = 2155, .offset = 0x20C, .mask = 0x1F, .shift = 0},
    {.prompt = 2157, .offset = 0x20C, .mask = 0x1F, .shift = 8},
    {.prompt = 2159, .offset = 0x210, .mask = 0x7F, .shift = 0},
    {.prompt = 2161, .offset = 0x214, .mask = 0x1F, .shift = 8},
    {.prompt = 2163, .offset = 0x214, .mask = 0x7F, .shift = 16},
    {.prompt = 2165, .offset = 0x218, .mask = 0x7F, .shift = 0},
    {.prompt = 2167, .offset = 0x21C, .mask = 0xFFF, .shift = 20},
    {.prompt = 2169, .offset = 0x220, .mask = 0xF, .shift = 24},
    {.prompt = 2171, .offset = 0x224, .mask = 0xF, .shift = 24},
    {.prompt = 2173, .offset = 0x260, .mask = 0x7FF, .shift = 0},
    {.prompt = 2175, .offset = 0x260, .mask = 0x7FF, .shift = 11},
    {.prompt = 2177, .offset = 0x260, .mask = 0x3FF, .shift = 22},
    {.prompt = 2179, .offset = 0x214, .mask = 0x3F, .shift = 0},
    {.prompt = 2181, .offset = 0x20C, .mask = 0x1F, .shift = 24},
    {.prompt = 2183, .offset = 0x228, .mask = 0x1F, .shift = 8},
    {.prompt = 2185, .offset = 0x228, .mask = 0xF, .shift = 0},
    {.prompt = 2187, .offset = 0x224, .mask = 0xF, .shift = 16},
    {.prompt = 2189, .offset = 0x224, .mask = 0xF, .shift = 8},
    {.prompt = 2191, .offset = 0x224, .mask = 0xF, .shift = 0},
    {.prompt = 2193, .offset = 0x220, .mask = 0xF, .shift = 16},
    {.prompt = 2195, .offset = 0x220, .mask = 0xF, .shift = 8},
    {.prompt = 2197, .offset = 0x220, .mask = 0xF, .shift = 0},
    {.prompt = 2199, .offset = 0x254, .mask = 0x1F, .shift = 24},
};

// Ties a voltage row to the protocol that can measure it.
struct Supply {
  uefi::StringId prompt;
  // Handed to ReadSupplyVoltage, which yields the reading in millivolts.
  uefi::Guid reader;
};
// These rows do not depend on the memory layout. FindMemInfoItem looks among the timings first, so
// an id that also stood in a timing table would lose its voltage cell.
inline constexpr Supply kSupplies[] = {
    {1810, kCoreVoltageReaderGuid},
    {1836, kSocVoltageReaderGuid},
    {1909, PlatformValueReaderProtocol::kGuid},
    {1912, kChipsetVoltageReaderGuid},
    {1915, "7A820971-026C-4413-8509-D128274A2B7B"_guid},
    {1918, "100B7135-7E0D-4F78-A011-5CBD6839E92A"_guid},
    {1922, "9655D846-8F47-4C1C-BC18-97C1837393AE"_guid},
    {1930, "BA096440-09FB-4703-A9FB-10EF9CA40778"_guid},
    {1932, "B5C460EC-F065-4B46-A46C-57A579B0BDA3"_guid},
};

}  // namespace foyer::memory_items
