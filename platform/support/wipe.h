// The one way to get a secret out of memory.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

namespace foyer {

inline void Wipe(void* memory, size_t size) {
  if (size == 0) return;
  std::memset(memory, 0, size);
  asm volatile("" : : "r"(memory) : "memory");  // Keeps the compiler from dropping the stores.
}

// Zeroes the elements of an array, a span, a vector or a pool buffer.
template <class Range>
void Wipe(Range&& range) {
  Wipe(std::data(range), std::size(range) * sizeof *std::data(range));
}

// Zeroes a text, including what an earlier, longer value left behind it, and empties it.
template <class Char>
void Wipe(std::basic_string<Char>& text) {
  text.resize(text.capacity());
  Wipe(text.data(), text.size() * sizeof(Char));
  text.clear();
}

// Wipes a secret on every way out of a scope. A text that grows leaves copies behind: reserve its room first.
template <class Secret>
class ScopedWipe {
 public:
  explicit ScopedWipe(Secret& secret) : secret_(secret) {}
  ~ScopedWipe() { Wipe(secret_); }
  ScopedWipe(const ScopedWipe&) = delete;
  ScopedWipe& operator=(const ScopedWipe&) = delete;

 private:
  Secret& secret_;
};

}  // namespace foyer
