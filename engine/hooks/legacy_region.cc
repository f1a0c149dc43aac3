#include "engine/hooks/legacy_region.h"

#include <array>

#include "platform/hardware.h"
#include "platform/protocols/legacy_tables.h"
#include "platform/setup/setup_bytes.h"
#include "platform/support/protocol.h"
#include "platform/uefi/acpi.h"

namespace foyer {
namespace {

constexpr Guid kSmbiosTableGuid = "EB9D2D31-2D88-11D3-9A16-0090273FC14D"_guid;

LegacyTableLocation root_pointer_copy{};

// In the size of ACPI 2.0, whichever the platform has.
std::optional<std::array<uint8_t, 36>> AcpiRootPointer() {
  constexpr size_t kVersion1Size = 20;
  std::array<uint8_t, 36> pointer{};
  if (const void* current = FindConfigTable(uefi::kAcpi20TableGuid)) {
    std::memcpy(pointer.data(), current, pointer.size());
  } else if (const void* old = FindConfigTable(uefi::kAcpi10TableGuid)) {
    std::memcpy(pointer.data(), old, kVersion1Size);
  } else {
    return std::nullopt;
  }
  return pointer;
}

// Sends reads and writes of 0xE0000 to 0xFFFFF to DRAM for its lifetime.
class WritableLegacyRegion {
 public:
  WritableLegacyRegion() { ExchangeRanges(); }
  ~WritableLegacyRegion() { ExchangeRanges(); }

 private:
  static constexpr uint32_t kSystemConfigMsr = 0xC0010010;
  static constexpr uint64_t kDramBitsUnlocked = 0xC0000;
  static constexpr uint64_t kAllToDram = 0x1818181818181818;

  struct FixedRange {
    uint32_t msr;
    uint64_t value = kAllToDram;
  };

  void ExchangeRanges() {
    const uint64_t config = hardware::ReadMsr(kSystemConfigMsr);
    hardware::WriteMsr(kSystemConfigMsr, config | kDramBitsUnlocked);
    for (FixedRange& range : ranges_)
      hardware::WriteMsr(range.msr, std::exchange(range.value, hardware::ReadMsr(range.msr)));
    hardware::WriteMsr(kSystemConfigMsr, config);
  }

  FixedRange ranges_[4] = {{0x26E}, {0x26F}, {0x26C}, {0x26D}};
};

}  // namespace

void PrepareAcpiOnBoot() {
  constexpr size_t kAlignment = 16;
  constexpr char kEfiAnchor[] = "IFE$";
  constexpr size_t kSmbiosEntrySize = 31;
  const auto root_pointer = AcpiRootPointer();
  const auto* tables = LocateProtocol<LegacyTablesProtocol>();
  if (!root_pointer || !tables || GetVariableAlloc({u"Exitflag", ExitFlagGuid})) return;

  LegacyTableLocation location{};
  if (Succeeded(tables->Place(root_pointer->data(), kAlignment, root_pointer->size(), &location)))
    root_pointer_copy = location;
  IgnoreStatus(tables->Place(kEfiAnchor, kAlignment, sizeof kEfiAnchor, nullptr));
  if (const void* smbios = FindConfigTable(kSmbiosTableGuid))
    IgnoreStatus(tables->Place(smbios, kAlignment, kSmbiosEntrySize, nullptr));
}

void ClearMemoryBeforeLegacyBoot() {
  if (root_pointer_copy.size == 0 || ReadStoredSetupByte(SetupByte::kCsmState).value_or(0) != kCsmOn) return;
  const WritableLegacyRegion writable;
  for (size_t i = 0; i < root_pointer_copy.size; ++i) hardware::WriteMmio8(root_pointer_copy.address + i, 0);
}

}  // namespace foyer
