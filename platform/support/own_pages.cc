#include "platform/support/own_pages.h"

#include <algorithm>

#include "platform/support/report.h"
#include "platform/support/services.h"

namespace foyer {
namespace {

constexpr size_t kGuardPages = 1;
constexpr size_t kGuardBytes = kGuardPages * uefi::kPageSize;

Status AllocateAt(uefi::MemoryType type, uefi::PhysicalAddress address, size_t pages) {
  return Boot().AllocatePages(uefi::AllocateType::kAddress, type, pages, &address);
}

// Pages that we allocated can always be freed; if not, they stay allocated, which only wastes them.
void Free(uefi::PhysicalAddress address, size_t pages) {
  if (const Status status = Boot().FreePages(address, pages); Failed(status)) {
    DebugPrint(u"cannot free %d pages at %lx: %r\n", pages, address, status);
  }
}

}  // namespace

Result<OwnPages> OwnPages::Allocate(size_t size) {
  const size_t pages = AlignUp(size, uefi::kPageSize) / uefi::kPageSize;
  const size_t all = pages + 2 * kGuardPages;
  // A free range for all of them is found first; then they are taken from it one after the other, with
  // nothing in between that could allocate.
  uefi::PhysicalAddress low_guard = 0;
  TRY(Boot().AllocatePages(uefi::AllocateType::kAnyPages, uefi::MemoryType::kBootServicesData, all,
                           &low_guard));
  TRY(Boot().FreePages(low_guard, all));
  const uefi::PhysicalAddress start = low_guard + kGuardBytes;
  const uefi::PhysicalAddress high_guard = start + pages * uefi::kPageSize;
  TRY(AllocateAt(kGuardType, low_guard, kGuardPages));
  if (const Status status = AllocateAt(uefi::MemoryType::kBootServicesData, start, pages); Failed(status)) {
    Free(low_guard, kGuardPages);
    return status;
  }
  if (const Status status = AllocateAt(kGuardType, high_guard, kGuardPages); Failed(status)) {
    Free(start, pages);
    Free(low_guard, kGuardPages);
    return status;
  }
  OwnPages owned(start, pages, size);
  std::ranges::fill(owned.bytes(), uint8_t{0});
  return owned;
}

OwnPages& OwnPages::operator=(OwnPages&& other) noexcept {
  if (this != &other) {
    this->~OwnPages();
    start_ = std::exchange(other.start_, 0);
    pages_ = std::exchange(other.pages_, 0);
    size_ = std::exchange(other.size_, 0);
  }
  return *this;
}

OwnPages::~OwnPages() {
  if (!start_) return;
  Free(start_ - kGuardBytes, kGuardPages);
  Free(start_, pages_);
  Free(start_ + pages_ * uefi::kPageSize, kGuardPages);
  start_ = 0;
}

}  // namespace foyer
