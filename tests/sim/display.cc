/*
 * Simulates a graphics adapter whose screen is a vector of pixels. The constructor fills in the
 * protocol's function pointers and selects mode 0, and Install then publishes the object with its
 * device path. From there the code under test changes modes and draws through the On functions,
 * where each successful Blt is counted and charged simulated time. SavePng writes the current
 * picture to a file, building the PNG chunks by hand and leaving the compression to zlib.
 */
#include "tests/sim/display.h"

#include <zlib.h>

#include "platform/support/byte_writer.h"
#include "platform/support/protocol.h"
#include "tests/sim/events.h"
#include "tests/sim/memory.h"
#include "tests/sim/scheduler.h"
#include "tools/common/tool.h"

namespace foyer::sim {
namespace {

using uefi::BltOperation;
using uefi::BltPixel;

// Drawing takes time, or an animation would have thousands of frames.
constexpr Duration kBltTime{2000};
constexpr size_t kPixelsPerMicrosecond = 50;

void WritePngChunk(ByteWriter& png, std::string_view type, ByteSpan data) {
  png.WriteBigEndian(uint32_t(data.size()));
  // Taken after the length, because a PNG checksum covers the chunk's type and data but not its
  // length.
  const size_t start = png.size();
  png.Append(ElementBytes(type));
  png.Append(data);
  png.WriteBigEndian(uint32_t(crc32(0, &png.bytes()[start], png.size() - start)));
}

}  // namespace

Display::Display(std::vector<Resolution> modes) : modes_(std::move(modes)) {
  QueryMode = Thunk<&Display::OnQueryMode>::Call;
  SetMode = Thunk<&Display::OnSetMode>::Call;
  Blt = Thunk<&Display::OnBlt>::Call;
  mode = &mode_;
  mode_ = {.max_mode = uint32_t(modes_.size()), .info = &info_, .info_size = sizeof info_};
  IgnoreStatus(OnSetMode(0));
  path_.Append(uefi::AcpiNode{uefi::AcpiNode::kPciRootHid, 0}).Append(uefi::PciNode{.device = 1});
}

void Display::Install() {
  Handle handle = nullptr;
  IgnoreStatus(InstallProtocol(handle, uefi::DevicePathProtocol::kGuid,
                               const_cast<uefi::DevicePathProtocol*>(path_.get())));
  IgnoreStatus(InstallProtocol<GraphicsOutputProtocol>(handle, this));
}

// `number` must be a valid index, which both callers check first. kBltOnly tells clients that
// there is no frame buffer, so they have to draw through Blt.
uefi::GraphicsModeInfo Display::InfoOf(uint32_t number) const {
  const auto [columns, rows] = modes_[number];
  return {.width = columns,
          .height = rows,
          .pixel_format = uefi::PixelFormat::kBltOnly,
          .pixels_per_scan_line = columns};
}

Status Display::OnQueryMode(uint32_t number, size_t* size, uefi::GraphicsModeInfo** info) {
  if (number >= modes_.size()) return Status::kInvalidParameter;
  *size = sizeof **info;
  *info = static_cast<uefi::GraphicsModeInfo*>(PoolCopy(AsBytes(InfoOf(number))));
  return Status::kSuccess;
}

Status Display::OnSetMode(uint32_t number) {
  if (number >= modes_.size()) return Status::kUnsupported;
  mode_.mode = number;
  info_ = InfoOf(number);
  pixels_.assign(width() * height(), {});
  return Status::kSuccess;
}

Status Display::OnBlt(BltPixel* buffer, BltOperation operation, size_t source_x, size_t source_y, size_t to_x,
                      size_t to_y, size_t columns, size_t rows, size_t row_bytes) {
  RequireTpl(uefi::Tpl::kNotify, "Blt");
  const bool from_video =
      operation == BltOperation::kVideoToBuffer || operation == BltOperation::kVideoToVideo;
  const bool to_video = operation != BltOperation::kVideoToBuffer;
  const auto fits = [&](size_t x, size_t y) {
    // The sizes are compared first because the subtractions are unsigned: 900 columns on a width
    // of 800 would otherwise wrap to a huge limit.
    return columns <= width() && rows <= height() && x <= width() - columns && y <= height() - rows;
  };
  if (columns == 0 || rows == 0 || (from_video && !fits(source_x, source_y)) ||
      (to_video && !fits(to_x, to_y))) {
    return Status::kInvalidParameter;
  }
  // A `row_bytes` of 0 means that the buffer's rows follow each other without a gap.
  const size_t stride = row_bytes ? row_bytes / sizeof(BltPixel) : columns;
  const auto at = [&](bool video, size_t x, size_t y) {
    return video ? &pixels_[y * width() + x] : &buffer[y * stride + x];
  };
  for (size_t i = 0; i < rows; ++i) {
    // A copy downwards goes from the last row up. Moving rows 0 to 9 down by one must copy row 9
    // first, or row 0 would overwrite row 1 before it is read. Overlap within a row is left to
    // memmove.
    const size_t row = to_y > source_y && from_video ? rows - 1 - i : i;
    BltPixel* target = at(to_video, to_x, to_y + row);
    if (operation == BltOperation::kVideoFill) {
      std::fill_n(target, columns, *buffer);
    } else {
      std::memmove(target, at(from_video, source_x, source_y + row), columns * sizeof(BltPixel));
    }
  }
  ++blt_count_;
  // 800 by 600 pixels cost 2000 + 480000 / 50 = 11600 microseconds.
  Spend(kBltTime + Duration(columns * rows / kPixelsPerMicrosecond));
  return Status::kSuccess;
}

void Display::SavePng(const std::string& path) const {
  constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  constexpr uint8_t kEightBitRgb[] = {8, 2, 0, 0, 0};
  // Each row starts with a filter byte, which stays 0, so 2 by 2 pixels need (2 * 3 + 1) * 2 = 14
  // bytes.
  Bytes rows((width() * 3 + 1) * height());
  uint8_t* next = rows.data();
  for (size_t i = 0; i < pixels_.size(); ++i) {
    if (i % width() == 0) ++next;  // No filter.
    for (const uint8_t channel : {pixels_[i].red, pixels_[i].green, pixels_[i].blue}) *next++ = channel;
  }
  uLongf size = compressBound(rows.size());
  Bytes packed(size);
  compress(packed.data(), &size, rows.data(), rows.size());

  ByteWriter header;
  header.WriteBigEndian(width());
  header.WriteBigEndian(height());
  header.Append(kEightBitRgb);
  ByteWriter png;
  png.Append(kSignature);
  WritePngChunk(png, "IHDR", header.bytes());
  // compress has lowered `size` from the upper bound to the real length; the rest of `packed` is
  // not data.
  WritePngChunk(png, "IDAT", ByteSpan(packed).first(size));
  WritePngChunk(png, "IEND", {});
  tools::WriteFile(path, png.bytes());
}

}  // namespace foyer::sim
