/*
 * Sorts the drives that the firmware reports onto five lines, by the way each is connected. The
 * processor family gives the PCI places to look for; a drive's first PCI node, the controller's
 * mode and its port then decide the line. The drive's identify data supply the model and size.
 * Building must come before reading a line, since the results sit in a shared array, whose lines
 * start without a description and keep that when nothing is found.
 */
#include "frontend/features/storage_lines.h"

#include <algorithm>
#include <array>

#include "engine/forms/hii_strings.h"
#include "frontend/features/board_info.h"
#include "platform/hardware.h"
#include "platform/protocols/system_information.h"
#include "platform/support/disks.h"
#include "platform/support/pci_config.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"
#include "platform/uefi/disk_info.h"
#include "platform/uefi/pci_io.h"
#include "strings/advanced.h"

namespace foyer {
namespace {

constexpr size_t kM2Line = 4;
constexpr uint16_t kSubclassRegister = 0x0A;
constexpr uint16_t kSecondaryBusRegister = 0x19;
constexpr uint8_t kIdeSubclass = 1;

struct PciPlace {
  uint8_t device;
  uint8_t function;

  friend bool operator==(PciPlace, PciPlace) = default;
};
constexpr PciPlace kNowhere{0xFF, 0xFF};
constexpr PciPlace kChipsetSata{0, 1};

// The defaults describe an unknown processor: no real PCI place matches 0xFF, and a drive's port
// number is then its line.
struct ProcessorFamily {
  uint32_t signature = 0;
  PciPlace chipset_port = kNowhere;
  PciPlace own_sata = kNowhere;          // The controller, or the bridge to it.
  std::optional<uint8_t> sata_function;  // Of device 0 behind that bridge.
  uint32_t m2_port = 0;
};

constexpr ProcessorFamily kFamilies[] = {
    {.signature = 0x660F00, .chipset_port = {2, 4}, .own_sata = {17, 0}, .m2_port = 1},
    {.signature = 0x800F00, .chipset_port = {1, 3}, .own_sata = {8, 1}, .sata_function = 2, .m2_port = 3},
    {.signature = 0x810F00, .chipset_port = {1, 2}, .own_sata = {8, 2}, .sata_function = 0, .m2_port = 1},
};

// What was found at each place; a place without a drive reads "N/A" in the language of the moment.
struct Drive {
  std::optional<std::u16string> description;
  bool on_m2_label = false;
};
std::array<Drive, kStorageLineCount> drives;

std::optional<ProcessorFamily> IdentifyProcessor() {
  constexpr uint32_t kSignatureBits = 0x0FFF0F00, kDesktopPackage = 2;
  const hardware::CpuidResult id = hardware::Cpuid(hardware::kExtendedSignatureLeaf);
  // The mask drops the stepping and the low model digit: 0x00800F11 becomes 0x00800F00, the second
  // family.
  const auto* family = std::ranges::find(kFamilies, id.eax & kSignatureBits, &ProcessorFamily::signature);
  // The top four bits of EBX give the package type, so a known signature in another package counts
  // as unknown.
  if (family != std::end(kFamilies) && id.ebx >> 28 == kDesktopPackage) return *family;
  return settings::kListDrivesOnOtherProcessors ? std::optional(ProcessorFamily{}) : std::nullopt;
}

uint8_t ReadConfig(uint8_t bus, PciPlace place, uint16_t offset) {
  return hardware::ReadMmio8(PciConfigAddress(bus, place.device, place.function, offset));
}

uint8_t SubclassBehind(PciPlace bridge, PciPlace controller) {
  // Bus numbers are handed out at start-up, so the bridge is asked which bus lies behind it.
  return ReadConfig(ReadConfig(0, bridge, kSecondaryBusRegister), controller, kSubclassRegister);
}

// A SATA or NVMe controller on a card, as opposed to the chipset's own.
bool IsAddOnDiskController(const DevicePath& disk) {
  // The 16-bit read at 0x0A has the base class in its upper byte and the subclass in the lower:
  // 0x0106 is storage, SATA. The ids below have the device in the upper half and the vendor in the
  // lower.
  constexpr uint16_t kDiskClasses[] = {0x0106, 0x0108};
  constexpr uint32_t kChipsetSataIds[] = {0x43B51022, 0x43B61022, 0x43B71022,
                                          0x43B81022, 0x43BD1022, 0x43C81022};
  auto* pci = HandleProtocol<uefi::PciIoProtocol>(LocateDevice(uefi::PciIoProtocol::kGuid, disk).handle);
  uint16_t device_class = 0;
  uint32_t id = 0;
  if (!pci || Failed(pci->ReadConfig(pci, uefi::PciWidth::kUint16, kSubclassRegister, 1, &device_class)) ||
      Failed(pci->ReadConfig(pci, uefi::PciWidth::kUint32, 0, 1, &id)))
    return false;
  PciPlace place = kNowhere;
  for (const DevicePathNode& node : disk.nodes()) {
    // Each node overwrites the one before, which leaves the last PCI node, the controller itself.
    if (const auto function = node.As<uefi::PciNode>()) place = {function->device, function->function};
  }
  return std::ranges::contains(kDiskClasses, device_class) &&
         !(place == kChipsetSata && std::ranges::contains(kChipsetSataIds, id));
}

// kUnsupported for a chipset whose ports nobody knows.
Result<uint8_t> ChipsetSataSubclass() {
  constexpr uint32_t kChipsets[] = {0x43B01022, 0x43B11022, 0x43B21022, 0x43B31022, 0x43C61022};
  constexpr PciPlace kRootPorts[] = {{2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {1, 1}, {1, 2}, {1, 3}};
  const auto* information = LocateProtocol<CpuInfoProtocol>();
  if (!information || !information->chipset) return Status::kUnsupported;
  const CpuInfoProtocol::Chipset chipset = *information->chipset;
  if (chipset.root_port == UINT8_MAX || !std::ranges::contains(kChipsets, +chipset.id))
    return Status::kUnsupported;
  // kNotFound skips just this drive, whereas the kUnsupported above ends the whole search in
  // BuildStorageLines.
  if (chipset.root_port >= std::size(kRootPorts)) return Status::kNotFound;
  return SubclassBehind(kRootPorts[chipset.root_port], kChipsetSata);
}

Result<size_t> FindLine(const ProcessorFamily& family, const DevicePath& path, uefi::DiskInfoProtocol& disk) {
  // The first PCI node is the one nearest the root, through which cards behind the chipset are
  // reached as well.
  const std::optional<uefi::PciNode> first = path.Find<uefi::PciNode>();
  if (!first) return Status::kNotFound;
  const PciPlace place{first->device, first->function};

  uint8_t subclass = 0;
  if (place == family.chipset_port) {
    if (IsAddOnDiskController(path)) return Status::kNotFound;
    subclass = TRY(ChipsetSataSubclass());
  } else if (place == family.own_sata) {
    // For place 8, 1 with function 2, this reads the bus number behind that bridge, then the
    // subclass of device 0, function 2 there. Without a function the controller itself sits at
    // `place`.
    subclass = family.sata_function ? SubclassBehind(place, {0, *family.sata_function})
                                    : ReadConfig(0, place, kSubclassRegister);
  }

  uint32_t channel = 0, unit = 0;
  if (Failed(disk.WhichIde(&disk, &channel, &unit))) return Status::kNotFound;
  if (subclass == kIdeSubclass) {
    constexpr uint8_t kSecondIdeFunction = 5, kPortsPerFunction = 4;
    size_t port = size_t{channel} * 2 + unit;
    // In IDE mode channel 0, unit 1 counts as 1 and becomes port 2, and channel 1, unit 0 becomes
    // port 1. On function 5, channel 1, unit 1 gives 7, which has no line.
    if (port == 1 || port == 2) port = 3 - port;
    return port + (place.function == kSecondIdeFunction ? kPortsPerFunction : 0);
  }
  if (place == family.chipset_port) {
    constexpr size_t kConnectors[] = {0, 1, 4, 5, 2, 3, 6, 7};
    if (channel >= std::size(kConnectors)) return Status::kNotFound;
    return kConnectors[channel];
  }
  return place == family.own_sata && channel == family.m2_port ? kM2Line : channel;
}

// The answer to ATA's IDENTIFY DEVICE.
class IdentifyData {
 public:
  Status ReadFrom(uefi::DiskInfoProtocol& disk) {
    uint32_t size = sizeof words_;
    return disk.Identify(&disk, words_.data(), &size);
  }

  bool is_packet_device() const { return words_[kGeneral] & 0x8000; }

  std::string model() const {
    // ATA strings keep the first character of a pair in the upper byte of the word, so each word
    // is swapped before the text is read: 0x5344 is "SD".
    std::array<uint16_t, kModelWords> swapped;
    std::ranges::transform(std::span(words_).subspan(kModel, kModelWords), swapped.begin(),
                           std::byteswap<uint16_t>);
    std::string name = AsciiIn(AsBytes(swapped));
    return name.erase(name.find_last_not_of(' ') + 1);
  }

  uint64_t bytes() const {
    const bool has_48_bit_addresses = words_[kCommandSets] & 0x0400;
    // Bit 14 set and bit 15 clear make the word valid; bit 12 then says that sectors are longer
    // than 512 bytes.
    const bool has_long_sectors = (words_[kSectorFormat] & 0xD000) == 0x5000;
    const uint64_t sectors =
        has_48_bit_addresses ? At<uint64_t>(kLongSectorCount) : At<uint32_t>(kSectorCount);
    return sectors * (has_long_sectors ? uint64_t{2} * At<uint32_t>(kWordsPerSector) : 512);
  }

 private:
  enum Word {
    kGeneral = 0,
    kModel = 27,
    kSectorCount = 60,
    kCommandSets = 83,
    kLongSectorCount = 100,
    kSectorFormat = 106,
    kWordsPerSector = 117
  };
  static constexpr size_t kModelWords = 20;

  template <class T>
  T At(Word word) const {
    return *ReadAt<T>(AsBytes(words_), word * sizeof(uint16_t));
  }

  std::array<uint16_t, 256> words_{};
};

void SetLine(size_t index, std::u16string value, bool is_m2) { drives[index] = {std::move(value), is_m2}; }

void DescribeDrive(size_t line, uefi::DiskInfoProtocol& disk) {
  constexpr uint64_t kTenthOfAGigabyte = 100'000'000;
  IdentifyData identity;
  if (Failed(identity.ReadFrom(disk))) return;
  // A packet device has no size here, and even on the last line it gets the SATA label.
  if (identity.is_packet_device()) return SetLine(line, WideFormat(u"%a ATAPI", identity.model()), false);
  // Decimal and rounded down: 500,107,862,016 bytes are 5001 tenths, shown as 500.1GB.
  const uint64_t tenths = identity.bytes() / kTenthOfAGigabyte;
  SetLine(line, WideFormat(u"%a (%ld.%dGB)", identity.model(), tenths / 10, tenths % 10), line == kM2Line);
}

}  // namespace

void BuildStorageLines() {
  for (size_t line = 0; line < kStorageLineCount; ++line) drives[line] = {std::nullopt, line == kM2Line};
  const std::optional<ProcessorFamily> family = IdentifyProcessor();
  if (!family) return;
  for (const Handle handle : LocateHandles(uefi::DiskInfoProtocol::kGuid)) {
    uefi::DiskInfoProtocol& disk = *HandleProtocol<uefi::DiskInfoProtocol>(handle);
    const Result<size_t> line = FindLine(*family, DevicePathOf(handle), disk);
    if (line.status() == Status::kUnsupported) return;
    if (line && *line < kStorageLineCount) DescribeDrive(*line, disk);
  }
}

std::u16string GetStorageLine(size_t index) {
  const Drive& drive = drives.at(index);
  const std::u16string label = drive.on_m2_label ? u"M.2: " : WideFormat(u"SATA6G_%d: ", index + 1);
  return WideFormat(u"%s%s%s%s", kGreyText, label, kWhiteText,
                    drive.description.value_or(EngineText(str::kNotAvailable)));
}

}  // namespace foyer
