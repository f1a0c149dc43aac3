// Pool and page memory.
#pragma once

#include <optional>
#include <string_view>

#include "platform/support/bytes.h"
#include "platform/uefi/boot_services.h"

namespace foyer::sim {

void ProvideMemoryServices(uefi::BootServices& services);

// For simulated services: a copy in the pool, which the caller frees.
void* PoolCopy(ByteSpan bytes);
char16_t* PoolText(std::u16string_view text);

// For simulated services that fill the caller's buffer or report the size they need.
uefi::Status CopyOut(ByteSpan bytes, void* buffer, size_t* size);

// A text and its terminator.
template <class Text>
ByteSpan TerminatedBytes(const Text& text) {
  return ElementBytes(std::span(text.c_str(), text.size() + 1));
}

// A larger allocation fails.
inline size_t LargestBlock = 256 << 20;

struct PoolUsage {
  size_t allocations = 0;  // Ever made.
  size_t bytes = 0;        // In use.
};
const PoolUsage& Pool();

// Of the allocated page that holds the address; none for pages that are free or were never allocated.
std::optional<uefi::MemoryType> PageType(uintptr_t address);

}  // namespace foyer::sim
