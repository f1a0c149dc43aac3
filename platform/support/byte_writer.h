// Builds files, variables and packets.
#pragma once

#include <algorithm>
#include <bit>
#include <string_view>

#include "platform/support/bytes.h"
#include "platform/support/result.h"

namespace foyer {

// Overwrites the bytes at `offset`, or gives kBadBufferSize when the value does not fit there.
template <Plain T>
Status WriteAt(MutableByteSpan bytes, size_t offset, const T& value) {
  if (offset > bytes.size() || sizeof value > bytes.size() - offset) return Status::kBadBufferSize;
  std::ranges::copy(AsBytes(value), bytes.begin() + offset);
  return Status::kSuccess;
}

class ByteWriter {
 public:
  size_t size() const { return bytes_.size(); }
  ByteSpan bytes() const { return bytes_; }
  Bytes Finish() { return std::move(bytes_); }

  void Append(ByteSpan bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

  template <Plain T>
  void Write(const T& value) {
    Append(AsBytes(value));
  }

  template <std::integral T>
  void WriteBigEndian(T value) {
    Write(std::byteswap(value));
  }

  // A text and its terminator.
  void WriteText(std::u16string_view text) {
    Append(ElementBytes(text));
    Write(u'\0');
  }
  void WriteText(std::string_view text) {
    Append(ElementBytes(text));
    Write('\0');
  }

  void PadTo(size_t alignment, uint8_t fill = 0) { bytes_.resize(AlignUp(size(), alignment), fill); }

  // Replaces something written earlier, such as a header whose length is known only now. What lies past the
  // end grows.
  template <Plain T>
  void Patch(size_t offset, const T& value) {
    bytes_.resize(std::max(size(), offset + sizeof value));
    std::ranges::copy(AsBytes(value), bytes_.begin() + offset);
  }

 private:
  Bytes bytes_;
};

}  // namespace foyer
