// Pages of boot-services data that the memory map shows as a range of their own, for what the operating
// system is handed and reads after it took the machine over.
#pragma once

#include "platform/support/bytes.h"
#include "platform/support/result.h"
#include "platform/uefi/boot_services.h"

namespace foyer {

// An operating system may keep a range of boot-services data only as a whole: when something in it is its own
// already, the rest can be taken for other uses before it is read. So the pages lie between two guard pages
// of another type, which the memory map never merges with them and which the system reclaims in the same way.
class OwnPages {
 public:
  // Zero-filled.
  static Result<OwnPages> Allocate(size_t size);

  OwnPages() = default;
  OwnPages(OwnPages&& other) noexcept { *this = std::move(other); }
  OwnPages& operator=(OwnPages&& other) noexcept;
  ~OwnPages();

  uint8_t* data() { return reinterpret_cast<uint8_t*>(uintptr_t(start_)); }
  size_t size() const { return size_; }
  MutableByteSpan bytes() { return {data(), size_}; }

 private:
  static constexpr uefi::MemoryType kGuardType = uefi::MemoryType::kBootServicesCode;

  OwnPages(uefi::PhysicalAddress start, size_t pages, size_t size)
      : start_(start), pages_(pages), size_(size) {}

  uefi::PhysicalAddress start_ = 0;  // Of the pages between the guards.
  size_t pages_ = 0;
  size_t size_ = 0;
};

}  // namespace foyer
