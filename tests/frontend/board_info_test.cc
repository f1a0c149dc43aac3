// The texts that setup makes of the board's sensors, drives and memory controllers.
#include "frontend/features/board_info.h"

#include "engine/data/exit_actions.h"
#include "engine/textui/colour_escapes.h"
#include "frontend/features/memory_items.h"
#include "frontend/features/performance_profile.h"
#include "frontend/features/storage_lines.h"
#include "platform/protocols/hardware_monitor.h"
#include "platform/protocols/system_information.h"
#include "platform/support/byte_writer.h"
#include "platform/support/pci_config.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/uefi/disk_info.h"
#include "tests/frontend/setup_test.h"
#include "tests/sim/board_settings.h"
#include "tests/sim/firmware.h"
#include "tests/sim/hardware.h"
#include "tests/sim/toolkit_screen.h"

namespace foyer::sim {
namespace {

namespace text = board::text;
using BoardInfo = SetupTest;

// Turns a text with colour escapes into something a table can spell out. Red counts only when its
// escape stands at the very start; it becomes the word "red " and the remaining escapes are
// dropped.
std::string Plain(const std::u16string& text) {
  return (text.starts_with(kRedText) ? "red " : "") + ToUtf8(StripEscapeSequences(text));
}

// Installs the protocol on a new handle, which UEFI creates when the handle passed in is null. The
// firmware keeps the pointer and makes no copy, so what is offered must outlive its use; the
// callers here pass static objects.
template <class Protocol>
void Offer(Protocol& protocol) {
  Handle handle = nullptr;
  EXPECT_EQ(InstallProtocol<Protocol>(handle, &protocol), Status::kSuccess);
}

// These two are global because the protocol entries are plain function pointers. A lambda that
// becomes one cannot capture, so the tests hand over their values here.
uint64_t sensor_value;
uint8_t memory_layout;

void OfferMemoryLayout(MemoryLayout layout) {
  static OcStatusProtocol status{.Read = [](OcStatusProtocol*, uint32_t, uint8_t* value) EFIAPI {
    *value = memory_layout;
    return Status::kSuccess;
  }};
  // The layout number goes into the lower bits of the byte, with the top bit set beside it.
  memory_layout = 0x80 | std::to_underlying(layout);
  // Installs the protocol only if none is there. A later call in the same test merely changes the
  // byte that Read returns, which is how a test switches layouts midway.
  if (!LocateProtocol<OcStatusProtocol>()) Offer(status);
}

// A firmware on the processor and chipset whose drives the storage lines list by connector.
void StartOnTheBoardsChipset() {
  StartFirmware();
  RegisterDriverStrings();
  Chipset.cpuid[hardware::kExtendedSignatureLeaf] = {.eax = 0x800F11, .ebx = 2u << 28};
  // Static like the processor below, which points to it: both are still read after this function
  // has returned.
  static constexpr CpuInfoProtocol::Chipset kChipset{.root_port = 7, .id = 0x43B01022};
  static CpuInfoProtocol processor{.chipset = &kChipset};
  Offer(processor);
}

// Writes four bytes with the lowest first, as PCI configuration space has them: 0x00070005 becomes
// 05 00 07 00. It goes straight into the memory, so the three bytes after the one meant are
// overwritten too.
void Poke(uint64_t address, uint32_t value) {
  for (size_t i = 0; i < sizeof value; ++i) Chipset.memory[address + i] = value >> 8 * i;
}

// A simulated drive that installs itself on construction. The firmware then holds the address of
// the object and of its path, so a Drive must stay in place while the storage lines are built. A
// test can still change identity, device and answer until then.
struct Drive : uefi::DiskInfoProtocol {
  Drive(uefi::PciNode place, uint32_t port, std::string_view swapped_model) : DiskInfoProtocol{}, port(port) {
    constexpr size_t kWord = sizeof(uint16_t);
    // The model name begins at word 27 of the ATA identify data, with the two characters of each
    // word exchanged. The tests therefore pass "iDks  " to get "Disk".
    std::ranges::copy(swapped_model, identity.begin() + 27 * kWord);
    // Bit 10 of word 83 announces 48-bit addressing, which makes word 100 the place of the sector
    // count. 1953525168 sectors of 512 bytes are about 1000.2 GB, the size in the expected lines.
    EXPECT_EQ(WriteAt<uint16_t>(identity, 83 * kWord, 0x0400), Status::kSuccess);
    EXPECT_EQ(WriteAt<uint64_t>(identity, 100 * kWord, 1953525168), Status::kSuccess);
    Identify = Thunk<&Drive::OnIdentify>::Call;
    WhichIde = Thunk<&Drive::OnWhichIde>::Call;
    Handle handle = nullptr;
    EXPECT_EQ(InstallProtocol<uefi::DevicePathProtocol>(
                  handle, const_cast<uefi::DevicePathProtocol*>(path.Append(place).get())),
              Status::kSuccess);
    // Goes on the handle that the first installation created, so the path and the disk information
    // can be found from each other.
    EXPECT_EQ(InstallProtocol<DiskInfoProtocol>(handle, this), Status::kSuccess);
  }

  // Ignores the size and copies all 512 bytes, so the buffer must hold that many. The data is
  // copied even when the answer is an error, so a caller must go by the status.
  Status OnIdentify(void* data, uint32_t*) {
    std::ranges::copy(identity, static_cast<uint8_t*>(data));
    return answer;
  }
  Status OnWhichIde(uint32_t* channel, uint32_t* unit) {
    *channel = port;
    *unit = device;
    return Status::kSuccess;
  }

  uint32_t port;
  uint32_t device = 0;
  Bytes identity = Bytes(512);
  Status answer = Status::kSuccess;
  DevicePath path;
};

TEST(BoardTexts, WithoutAnyProtocolAreAbsent) {
  StartFirmware();
  RegisterDriverStrings();
  EXPECT_EQ(Plain(FormatBoardText(BoardValue::kRail12V)), "N/A");
  EXPECT_EQ(Plain(FormatDimmLine(1)), "DIMM_B1: N/A");
  EXPECT_EQ(FormatProcessorName(), u" ");
  EXPECT_FALSE(FindMemInfoItem(text::kCasLatency));
  // The core voltage has a cell even without a known memory layout, whereas the CAS latency has
  // none, so the result can be dereferenced here.
  EXPECT_EQ(FormatMemInfoItem(text::kCoreVoltage, *FindMemInfoItem(text::kCoreVoltage)), u"0.000V");
}

TEST_F(BoardInfo, ReadingsTurnRedOutsideTheirRange) {
  OpenSettings(machine);
  // The fan rows below depend on this choice: with it the processor fan is red at 500 RPM and
  // normal at 501, while the chassis fan is not red at 500.
  Change(text::kLowSpeedWarning, 4);
  const auto read = [](Sensor) EFIAPI { return sensor_value; };
  *LocateProtocol<HwMonitorReadProtocol>() = {read, read, read};
  // The pairs stand on either side of a limit. Temperatures come in tenths and lose their
  // fraction, so 849 gives 84°C; voltages come in thousandths, so 2970 is 2.970 V and still in
  // range. Ratios are in thousandths too, and 3050 gives 3.05x.
  const std::tuple<BoardValue, uint64_t, const char*> cases[] = {
      {BoardValue::kCpuTemperature, 849, "84°C"},
      {BoardValue::kCpuTemperature, 850, "red 85°C"},
      {BoardValue::kRail3V3, 2970, "2.970 V"},
      {BoardValue::kRail3V3, 2969, "red 2.969 V"},
      {BoardValue::kRail12V, 13201, "red 13.201 V"},
      {BoardValue::kCpuFanSpeed, 501, "501 RPM"},
      {BoardValue::kCpuFanSpeed, 500, "red 500 RPM"},
      {BoardValue::kCpuFanSpeed, 0, "N/A"},
      {BoardValue::kChassisFanSpeed, 500, "500 RPM"},
      // The spare header is judged by the processor fan's limit; the spare rail reads nothing.
      {BoardValue::kSpareFanSpeed, 500, "red 500 RPM"},
      {BoardValue::kSpareFanSpeed, 0, "N/A"},
      {BoardValue::kSpareVoltage, 12000, "0.000 V"},
      {BoardValue::kRatio, 40000, "40x"},
      {BoardValue::kRatio, 3050, "3.05x"},
  };
  for (const auto& [item, value, expected] : cases) {
    // The ratio comes from another protocol than the sensors, so each case puts its value in both
    // places.
    LocateProtocol<PlatformValueProtocol>()->ratio = sensor_value = value;
    EXPECT_EQ(Plain(FormatBoardText(item)), expected);
  }
}

TEST_F(BoardInfo, OutsideTextsAreReadWithinTheirFieldsAndBrokenToFit) {
  machine.StartBoard();
  LocateProtocol<DimmInfoProtocol>()->Get = [](uint8_t, DimmInfoProtocol::Module* module) EFIAPI {
    *module = {.megabytes = 8192, .mhz = 2400};
    // Fills the field to its last character and leaves no terminator, so the reader has to stop at
    // the end of the field, after 52 characters.
    std::ranges::fill(module->text, u'M');
    return Status::kSuccess;
  };
  EXPECT_EQ(Plain(FormatDimmLine(0)), "DIMM_A1: " + std::string(52, 'M') + " 8192MB 2400MHz");

  LocateProtocol<SystemInfoTextProtocol>()->Get = [](SystemInfoTextProtocol*, size_t,
                                                     const SystemInfoTextProtocol::Processor** found) EFIAPI {
    static const SystemInfoTextProtocol::Processor processor{
        .name = "A Processor With Many Cores And Graphics Too"};
    *found = &processor;
    return Status::kSuccess;
  };
  // The first line ends after 31 characters, at a space that gives way to the line break, so no
  // word is cut.
  EXPECT_EQ(FormatProcessorName(), u"A Processor With Many Cores And\nGraphics Too");
}

TEST_F(BoardInfo, ThePanelAndTheMonitorTabFollowTheStoredSettingsAndTheSensors) {
  board::TuningSettings tuning;
  tuning.manual_tuning = true;
  tuning.cpu_ratio = 42;
  // Stored before setup is entered, so the panel starts with the ratio of 42, which it shows as
  // 4200 MHz.
  machine.SetVariable(kOcSettingsVariable, AsBytes(tuning));
  machine.EnterSetup();
  EXPECT_SHOWS(u"4200 MHz");
  machine.OpenTab(u"Monitor");
  EXPECT_TRUE(machine.ValueOf(u"CPU Fan Speed").value_or(u"").ends_with(u"RPM")) << machine.DescribeScreen();

  auto* chip = LocateProtocol<HwMonitorIoProtocol>();
  chip->Write(0, 0x60, 0x80);
  chip->Write(0, 0x63, 255);
  // No key is pressed after the writes, so the tab must pick up the new speed by itself. Accepting
  // two beginnings leaves the exact figure open.
  EXPECT_TRUE(machine.WaitUntil([&] {
    const std::u16string speed = machine.ValueOf(u"CPU Fan Speed").value_or(u"");
    return speed.starts_with(u"23") || speed.starts_with(u"24");
  })) << machine.DescribeScreen();
}

TEST_F(BoardInfo, APerformanceProfileSetsItsTwoSettingsAndNoticesOtherChanges) {
  OpenSettings(machine);
  SyncPerformanceProfile();
  SetPerformanceProfile(PerformanceProfile::kNormal);
  EXPECT_FALSE(SetupResetFlag);
  SetPerformanceProfile(PerformanceProfile::kOptimal);
  SyncPerformanceProfile();
  EXPECT_TRUE(SetupResetFlag && ValueOf(text::kBoost) && !ValueOf(text::kPowerSaving));
  EXPECT_EQ(GetPerformanceProfile(), PerformanceProfile::kOptimal);

  // Boost stays on and power saving is now on as well, a pair that fits no preset. Sync has to run
  // before the profile is asked for, as it is what notices the change.
  Change(text::kPowerSaving, true);
  SyncPerformanceProfile();
  EXPECT_EQ(GetPerformanceProfile(), PerformanceProfile::kCustomized);
}

TEST(StorageLines, PutEachDriveOnItsConnectorAndSkipTheBadOnes) {
  StartOnTheBoardsChipset();
  constexpr uefi::PciNode kChipsetPort{.function = 3, .device = 1}, kOwnBridge{.function = 1, .device = 8};
  // Port 1 belongs to the second line and port 4 to the third, while port 200 has no connector and
  // gets no line. The drive on the other bridge goes to the M.2 line.
  Drive second(kChipsetPort, 1, "iDks  "), third(kChipsetPort, 4, "VD D"), beyond(kChipsetPort, 200, "aB d"),
      m2(kOwnBridge, 3, "SS D"), mute(kChipsetPort, 0, "uMet");
  // This is the high byte of word 0, whose top bit marks an ATAPI device. The line then ends in
  // ATAPI and gives no size.
  third.identity[1] = 0x80;
  // The drive still has a readable name and sits on port 0, so the N/A in the first line comes
  // from the failed status alone.
  mute.answer = Status::kDeviceError;

  BuildStorageLines();
  const char* expected[] = {"SATA6G_1: N/A", "SATA6G_2: Disk (1000.2GB)", "SATA6G_3: DVD ATAPI",
                            "SATA6G_4: N/A", "M.2: SSD (1000.2GB)"};
  for (size_t line = 0; line < kStorageLineCount; ++line)
    EXPECT_EQ(Plain(GetStorageLine(line)), expected[line]);
}

TEST(StorageLines, AnIdeControllerCountsTwoDrivesAChannelWithTheMiddleTwoSwapped) {
  StartOnTheBoardsChipset();
  constexpr uint8_t kBus = 5, kIde = 1;
  // Register 0x19 of a PCI bridge holds the number of the bus behind it, and 0x0A of the device
  // there its subclass, where 1 means IDE. The bridge is the same device 1, function 3 that the
  // drives name in their paths.
  Poke(PciConfigAddress(0, 1, 3, 0x19), kBus);
  Poke(PciConfigAddress(kBus, 0, 1, 0x0A), kIde);
  constexpr uefi::PciNode kChipsetPort{.function = 3, .device = 1};
  // With two drives a channel, channel * 2 + device gives 0, 2, 1 and 3 for these four. Exchanging
  // the middle two puts them on connectors 1 to 4 in the order of their names.
  Drive first(kChipsetPort, 0, "0P"), second(kChipsetPort, 1, "1P"), third(kChipsetPort, 0, "2P"),
      fourth(kChipsetPort, 1, "3P");
  third.device = fourth.device = 1;

  BuildStorageLines();
  const char* expected[] = {"SATA6G_1: P0 (1000.2GB)", "SATA6G_2: P1 (1000.2GB)", "SATA6G_3: P2 (1000.2GB)",
                            "SATA6G_4: P3 (1000.2GB)", "M.2: N/A"};
  for (size_t line = 0; line < kStorageLineCount; ++line)
    EXPECT_EQ(Plain(GetStorageLine(line)), expected[line]);
}

TEST(MemoryItems, UnifiedControllersAreReadOnTheChannelThatTheLayoutGivesThem) {
  StartFirmware();
  // Answers like a register pair: the address written decides what can then be read at 0xBC. Other
  // addresses read as 0.
  Chipset.on_memory_write = [](Hardware::Write write) {
    Poke(PciConfigAddress(0, 0, 0, 0xBC), write.value == 0x50200   ? 0x30
                                          : write.value == 0x50204 ? 0x2410
                                                                   : 0);
  };
  OfferMemoryLayout(MemoryLayout::kUnifiedSwapped);
  EXPECT_EQ(FindMemInfoItem(text::kCasLatency), kChannelBCell);
  EXPECT_EQ(FormatMemInfoItem(text::kCasLatency, kChannelACell), u"");
  // The lowest byte of 0x2410 is 0x10, which is 16; the byte above it, 0x24, gives the 36 of the
  // row active time below. The swapped layout shows the controller on channel B, the plain one on
  // channel A.
  EXPECT_EQ(FormatMemInfoItem(text::kCasLatency, kChannelBCell), u"   16");
  // The cells of channels that no layout has stay empty; the count cell shows 0.
  EXPECT_EQ(FormatMemInfoItem(text::kCasLatency, kCountCell - 2), u"");
  EXPECT_EQ(FormatMemInfoItem(text::kCasLatency, kCountCell - 1), u"");
  EXPECT_EQ(FormatMemInfoItem(text::kCasLatency, kCountCell), u"  0");
  OfferMemoryLayout(MemoryLayout::kUnified);
  EXPECT_EQ(FormatMemInfoItem(text::kRowActiveTime, kChannelACell), u"   36");
}

TEST(MemoryItems, PciControllersGiveFieldsAndOhmsAndASilentOneIsNotWaitedFor) {
  StartFirmware();
  OfferMemoryLayout(MemoryLayout::kPciControllers);
  const auto dram = [](uint16_t offset) { return PciConfigAddress(0, 0x18, 2, offset); };
  constexpr StringId kSharedRegister = 1989, kTermination = 2029;
  // The command rate is a single bit here, and a set bit reads as 2.
  Poke(dram(0x94), 1 << 20);
  // One register serves both channels: the lower half holds 5 for channel A and the upper half 7
  // for channel B.
  Poke(dram(0x2A0), 0x0007'0005);
  Poke(dram(0x9C), 49);
  EXPECT_EQ(FormatMemInfoItem(text::kCommandRate, kChannelACell), u"    2");
  EXPECT_EQ(FormatMemInfoItem(kSharedRegister, kChannelACell), u"    5");
  EXPECT_EQ(FormatMemInfoItem(kSharedRegister, kChannelBCell), u"    7");
  // The read for channel B came last and has left its selection, 1, in the low three bits.
  EXPECT_EQ(Chipset.memory[PciConfigAddress(0, 0x18, 1, 0x10C)] & 7, 1);
  // Bit 31 at 0x98 is still clear, so the 49 waiting at 0x9C is not used. The call must return
  // with 0 and not hang.
  EXPECT_EQ(FormatMemInfoItem(kTermination, kChannelACell), u"    0");
  // From now on a write to the hardware sets that bit, as a controller that answers would, and the
  // same 49 is shown as 53.3 ohms.
  Chipset.on_memory_write = [&](Hardware::Write) { Poke(dram(0x98), 1u << 31); };
  EXPECT_EQ(FormatMemInfoItem(kTermination, kChannelACell), u" 53.3");
}

}  // namespace
}  // namespace foyer::sim
