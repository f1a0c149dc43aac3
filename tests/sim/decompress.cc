/*
 * Installs a Decompress protocol that undoes a mere reversal of bytes, so GetInfo can answer from
 * the source size alone, without reading the data.
 */
#include "tests/sim/decompress.h"

#include <algorithm>

#include "platform/support/protocol.h"
#include "platform/uefi/decompress.h"

namespace foyer::sim {
namespace {

constexpr uint32_t kScratchSize = 100;

Status EFIAPI GetInfo(uefi::DecompressProtocol*, const void*, uint32_t source_size, uint32_t* size,
                      uint32_t* scratch_size) {
  *size = source_size;
  *scratch_size = kScratchSize;
  return Status::kSuccess;
}

Status EFIAPI Decompress(uefi::DecompressProtocol*, const void* source, uint32_t source_size,
                         void* destination, uint32_t size, void* scratch, uint32_t scratch_size) {
  // The scratch memory is never touched, yet a null pointer or fewer than 100 bytes are refused. A
  // destination larger than the source is accepted, and its tail is left as it was.
  if (size < source_size || !scratch || scratch_size < kScratchSize) return Status::kInvalidParameter;
  const auto* packed = static_cast<const uint8_t*>(source);
  std::reverse_copy(packed, packed + source_size, static_cast<uint8_t*>(destination));
  return Status::kSuccess;
}

}  // namespace

void ProvideDecompress() {
  static uefi::DecompressProtocol protocol{GetInfo, Decompress};
  Handle handle = nullptr;
  IgnoreStatus(InstallProtocol<uefi::DecompressProtocol>(handle, &protocol));
}

}  // namespace foyer::sim
