// Views of raw bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

namespace foyer {

using ByteSpan = std::span<const uint8_t>;
using MutableByteSpan = std::span<uint8_t>;

// For sizes that our own code decides. Where outside input decides the size, use PoolBuffer, which can fail.
using Bytes = std::vector<uint8_t>;

// A number or a struct that can be copied as bytes; not a pointer, a view or a container.
template <class T>
concept Plain = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T> && !requires {
  typename T::const_pointer;
  T().substr();
} && !requires { typename T::element_type; };

template <Plain T>
ByteSpan AsBytes(const T& object) {
  return {reinterpret_cast<const uint8_t*>(&object), sizeof object};
}

template <Plain T>
MutableByteSpan AsWritableBytes(T& object) {
  return {reinterpret_cast<uint8_t*>(&object), sizeof object};
}

// The bytes of the elements of a vector, a span or a text (without a terminator).
template <class Range>
ByteSpan ElementBytes(const Range& range) {
  return {reinterpret_cast<const uint8_t*>(range.data()), range.size() * sizeof *range.data()};
}

constexpr size_t AlignUp(size_t value, size_t alignment) {
  return (value + alignment - 1) / alignment * alignment;
}

}  // namespace foyer
