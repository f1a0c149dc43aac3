// The one way to read bytes that come from outside: nothing is read beyond the end.
#pragma once

#include <bit>
#include <cstring>
#include <string>

#include "platform/support/bytes.h"
#include "platform/support/result.h"

namespace foyer {

// A read that does not fit gives kBadBufferSize and consumes nothing.
class ByteReader {
 public:
  explicit ByteReader(ByteSpan bytes) : bytes_(bytes) {}

  size_t position() const { return position_; }
  size_t remaining() const { return bytes_.size() - position_; }
  bool AtEnd() const { return remaining() == 0; }
  ByteSpan Rest() const { return bytes_.subspan(position_); }

  Result<ByteSpan> Take(size_t count) {
    if (count > remaining()) return Status::kBadBufferSize;
    position_ += count;
    return bytes_.subspan(position_ - count, count);
  }

  Status Skip(size_t count) { return Take(count).status(); }

  Status Seek(size_t position) {
    if (position > bytes_.size()) return Status::kBadBufferSize;
    position_ = position;
    return Status::kSuccess;
  }

  // A little-endian number or a struct, at any alignment.
  template <Plain T>
  Result<T> Read() {
    const ByteSpan source = TRY(Take(sizeof(T)));
    T value;
    std::memcpy(&value, source.data(), sizeof value);
    return value;
  }

  template <Plain T>
  Result<T> Peek() const {
    return ByteReader(*this).Read<T>();
  }

  template <std::integral T>
  Result<T> ReadBigEndian() {
    return std::byteswap(TRY(Read<T>()));
  }

  // A NUL-terminated text. The terminator is consumed and not part of the result.
  template <class Char>
  Result<std::basic_string<Char>> ReadText() {
    ByteReader ahead = *this;
    std::basic_string<Char> text;
    while (const Char character = TRY(ahead.Read<Char>())) text += character;
    *this = ahead;
    return text;
  }

 private:
  ByteSpan bytes_;
  size_t position_ = 0;
};

template <Plain T>
Result<T> ReadAt(ByteSpan bytes, size_t offset = 0) {
  ByteReader reader(bytes);
  TRY(reader.Seek(offset));
  return reader.Read<T>();
}

inline Result<ByteSpan> SliceAt(ByteSpan bytes, size_t offset, size_t count) {
  ByteReader reader(bytes);
  TRY(reader.Seek(offset));
  return reader.Take(count);
}

// The bytes as an array of T. A partial last element is dropped.
template <Plain T>
std::vector<T> ReadArray(ByteSpan bytes) {
  std::vector<T> elements(bytes.size() / sizeof(T));
  if (!elements.empty()) std::memcpy(elements.data(), bytes.data(), elements.size() * sizeof(T));
  return elements;
}

}  // namespace foyer
