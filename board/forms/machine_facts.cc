#include "board/forms/machine_facts.h"

#include <array>

#include "board_strings/forms.h"
#include "platform/hardware.h"
#include "platform/support/byte_reader.h"
#include "platform/support/byte_writer.h"
#include "platform/support/firmware_identity.h"
#include "platform/support/pool.h"
#include "platform/support/services.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"

namespace foyer::board {
namespace {

std::string ProcessorVendor() {
  const hardware::CpuidResult id = hardware::Cpuid(0);
  return AsciiIn(AsBytes(std::array{id.ebx, id.edx, id.ecx}));
}

// The minor revision counts in tenths: 2.70 is version 2.7.
std::u16string UefiVersion() {
  const uint32_t revision = System().header.revision;
  const uint16_t minor = revision;
  return WideFormat(minor % 10 ? u"%d.%d.%d" : u"%d.%d", revision >> 16, minor / 10, minor % 10);
}

}  // namespace

std::string ProcessorName() {
  constexpr uint32_t kHighestExtendedLeaf = 0x80000000, kFirstNameLeaf = 0x80000002,
                     kLastNameLeaf = 0x80000004;
  if (hardware::Cpuid(kHighestExtendedLeaf).eax < kLastNameLeaf) return "";
  ByteWriter padded;
  for (uint32_t leaf = kFirstNameLeaf; leaf <= kLastNameLeaf; ++leaf) padded.Write(hardware::Cpuid(leaf));
  std::string name = AsciiIn(padded.bytes());
  name.erase(name.find_last_not_of(' ') + 1);
  return name.erase(0, name.find_first_not_of(' '));
}

uint32_t ProcessorSignature() { return hardware::Cpuid(1).eax; }

uint64_t InstalledMegabytes() {
  constexpr uint64_t kPagesPerMegabyte = 256;
  // The platform keeps a little for itself, which its map does not list as memory.
  constexpr uint64_t kSmallestModule = 64;
  size_t key = 0, stride = 0;
  uint32_t version = 0;
  const Result<PoolBuffer> map = ReadSized([&](void* buffer, size_t* size) {
    return Boot().GetMemoryMap(size, static_cast<uefi::MemoryDescriptor*>(buffer), &key, &stride, &version);
  });
  if (!map || stride == 0) return 0;
  uint64_t pages = 0;
  for (size_t offset = 0; const auto range = ReadAt<uefi::MemoryDescriptor>(*map, offset); offset += stride) {
    if (range->type != uefi::MemoryType::kReserved && range->type <= uefi::MemoryType::kAcpiNvs)
      pages += range->number_of_pages;
  }
  return AlignUp(pages / kPagesPerMegabyte, kSmallestModule);
}

std::vector<MachineFact> MachineFacts() {
  const FirmwareIdentity firmware = RunningFirmware();
  return {
      {text::kModel, firmware.model},
      {text::kFirmwareVersion, firmware.version},
      {text::kReleaseDate, firmware.release_date},
      {text::kProcessor, Widen(ProcessorName())},
      {text::kInstalledMemory, WideFormat(u"%ld MB", InstalledMegabytes())},
      {text::kVendor, std::u16string(TextAt(System().firmware_vendor))},
      {text::kUefiVersion, UefiVersion()},
      {text::kProcessorVendor, Widen(ProcessorVendor())},
      {text::kProcessorSignature, WideFormat(u"%08X", ProcessorSignature())},
  };
}

}  // namespace foyer::board
