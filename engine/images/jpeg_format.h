// The bytes of a JPEG file that both decoders read: its markers and the components of its frame.
#pragma once

#include <cstdint>

namespace foyer {

// Every marker is this byte, then its code.
inline constexpr uint8_t kJpegMarkerPrefix = 0xFF;

enum JpegMarker : uint8_t {
  kJpegBaselineFrame = 0xC0,
  kJpegHuffmanTables = 0xC4,
  kJpegFirstRestart = 0xD0,
  kJpegLastRestart = 0xD7,
  kJpegStartOfImage = 0xD8,
  kJpegEndOfImage = 0xD9,
  kJpegStartOfScan = 0xDA,
  kJpegQuantisationTables = 0xDB,
  kJpegRestartInterval = 0xDD,
  kJpegFirstApplication = 0xE0,  // APP0 holds the JFIF header.
  kJpegComment = 0xFE,
};

// A component's horizontal and vertical sampling factors, one in each nibble.
inline constexpr uint8_t kJpegSampled1x1 = 0x11;
inline constexpr uint8_t kJpegSampled2x2 = 0x22;

// One component of a frame header.
struct JpegComponent {
  uint8_t id;
  uint8_t sampling;
  uint8_t table;  // Of quantisation.
};
static_assert(sizeof(JpegComponent) == 3);

}  // namespace foyer
