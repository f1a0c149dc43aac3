/*
 * Stores boot options, powers a simulated machine on and checks what becomes of them: the
 * rewritten boot order, the programs that run, the menu, hot keys, deletions and the names shown.
 * Options and their order have to be stored before the power-on that reads them. The names of the
 * programs that run collect in a story, from which the tests read the sequence of attempts.
 * Deletions pass through the live variable cache first and reach the stored variables only when
 * they are committed.
 */
#include "board/boot/boot_option_maker.h"
#include "engine/boot/boot_launch.h"
#include "engine/boot/boot_menu.h"
#include "engine/boot/device_path_text.h"
#include "engine/boot/disk_names.h"
#include "engine/core/hook_table.h"
#include "engine/data/variable_cache.h"
#include "platform/support/byte_writer.h"
#include "platform/uefi/disk_info.h"
#include "platform/uefi/pci_io.h"
#include "tests/engine/post/post_fixture.h"
#include "tests/sim/runtime_services.h"

namespace foyer {
namespace {

using Order = std::vector<uint16_t>;
constexpr uint32_t kInactive = 0;
// Active as well as hidden, so that a test can tell the effect of being hidden from that of being
// inactive.
constexpr uint32_t kHidden = LoadOption::kActive | LoadOption::kHidden;

class BootOptionLists : public PostFixture {
 protected:
  // Reads the order from the live cache, where a deletion shows before it is saved.
  static Order CachedOrder() { return ReadArray<uint16_t>(LiveCache->Value(VariableIndex::kBootOrder)); }

  // Binds a key to an option by the CRC of the option's whole variable, so the option must be
  // stored first and not change afterwards. The missing bytes are cut from the end of the finished
  // value.
  void AddKey(const std::u16string& name, uint16_t option, Key key, size_t missing_bytes = 0) {
    const Bytes target = machine.Variable(OptionVariableName(OptionKind::kBoot, option));
    uint32_t crc = 0;
    EXPECT_EQ(Boot().CalculateCrc32(target.data(), target.size(), &crc), Status::kSuccess);
    ByteWriter value;
    value.Write(KeyOptionHeader{.key_count = 1, .option_crc = crc, .option = option});
    value.Write(uefi::InputKey{.character = char16_t(key)});
    SetGlobal(name, value.bytes().first(value.size() - missing_bytes));
  }

  // The deletion ends in a message box that waits for a key, so it is started through the machine
  // and the box is closed with Enter before the test goes on.
  void Delete(uint16_t number) {
    machine.Run([number] { DeleteBootOption(number); });
    EXPECT_TRUE(machine.Shows(u"Deleted Successfully"));
    machine.Press(Key::kEnter);
  }
};

// The stored order names an inactive option first, an option that does not exist and option 1
// twice. The rewritten one drops 9 and the second 1, adds the unlisted 2 and 0xFFFF, and puts the
// inactive and the hidden option behind the two that can be tried.
TEST_F(BootOptionLists, TheOrderIsRewrittenWithOnePlaceForEachOption) {
  AddOption(1, "one");
  AddOption(2, "hidden", Fail, kHidden);
  AddOption(3, "inactive", Fail, kInactive);
  AddOption(0xFFFF, "top");
  const Bytes one = machine.Variable(u"Boot0001");
  // Other capitals, too few digits and another vendor's GUID: none of these three copies may
  // become an option.
  SetGlobal(u"BOOT0001", one);
  SetGlobal(u"Boot01", one);
  machine.SetVariable({u"Boot0001", SetupVariableGuid}, one);
  SetOrder({3, 1, 9, 1});
  PowerOn();
  EXPECT_EQ(StoredOrder(), (Order{1, 0xFFFF, 3, 2}));
  // The marker for a disabled place must not be the number of an option. As 0xFFFF is taken here,
  // it moves down to 0xFFFE.
  EXPECT_EQ(BootOptions().disabled_marker(), 0xFFFE);
  EXPECT_EQ(GetBootListEntryName(0, BootListOrder::kTable), u"one (0MB) ");
  EXPECT_EQ(GetBootListEntryName(1, BootListOrder::kTable), std::nullopt);
  // Only the options before the first inactive one are tried.
  EXPECT_EQ(Story(), "one;top;setup;");
}

TEST_F(BootOptionLists, DamagedOptionsAndKeysAreSkipped) {
  AddOption(0x100, "first", Stay);
  AddOption(0x101, "keyed");
  const Bytes whole = machine.Variable(u"Boot0101");
  // Stores every proper prefix of a sound option, using its size as the number. The whole option
  // has to be shorter than 0x100 bytes, or the loop would overwrite the sound options at 0x100 and
  // 0x101.
  for (size_t size = 1; size < whole.size(); ++size) {
    SetGlobal(OptionVariableName(OptionKind::kBoot, size), ByteSpan(whole).first(size));
  }
  Bytes overlong_node = whole;
  // The option ends with its path's end node, whose last two bytes are the node's length, low byte
  // first. Changing 4 to 200 makes the node reach past the end of the variable.
  overlong_node[overlong_node.size() - 2] = 200;
  SetGlobal(u"Boot0200", overlong_node);
  // One missing byte cuts into the input key. Nine are more than its four bytes, so that cut
  // reaches into the header.
  AddKey(u"Key0001", 0x101, Key{u'a'}, 1);
  AddKey(u"Key0002", 0x101, Key{u'b'}, 9);
  AddKey(u"Key0003", 0x101, Key{u'c'});
  // Changing one bit of the stored CRC makes the key belong to different contents of option 0x101.
  sim::FindVariable(u"Key0003")->value[offsetof(KeyOptionHeader, option_crc)] ^= 1;
  AddKey(u"Key0004", 0x101, Key{u'd'});
  PowerOn();
  EXPECT_EQ(StoredOrder(), (Order{0x100, 0x101}));
  // The three damaged keys start nothing. The sound one starts its option, and after that returns
  // the boot order is followed as usual.
  machine.Type(u"abc");
  EXPECT_EQ(story, "");
  machine.Type(u"d");
  EXPECT_EQ(story, "keyed;first;");
}

TEST_F(BootOptionLists, TheMenuBootsTheEntryItShowsAndThenTheOtherEnabledOnes) {
  AddOption(1, "a");
  AddOption(2, "off", Fail, kInactive);
  AddOption(3, "b");
  AddOption(4, "c");
  SetOrder({4, 3, 1});
  PowerOn();
  // The list has to be built before the menu shows it, and the hook afterwards boots what was
  // chosen in the menu.
  machine.Run([] {
    ASSERT_EQ(BuildBootMenuList(), Status::kSuccess);
    RunTextBootMenu();
    RunBootMenuChoiceHook();
  });
  EXPECT_EQ(BootMenuList[3], u"off (0MB) ");
  // The menu lists c, b, a and off, so one step down selects b. It runs first, then c and a in
  // their order, and the inactive entry is left out.
  machine.Press(Key::kDown);
  EXPECT_TRUE(machine.console.Row(11).contains(u"b (0MB)"));
  machine.Press(Key::kEnter);
  EXPECT_EQ(story, "b;c;a;");
  // Four options fill positions 0 to 3, so position 4 is just past the end.
  EXPECT_EQ(BootByListPosition(4, BootListOrder::kCachedOrder), Status::kOutOfResources);

  // An order that lost entries is padded, not read past its end.
  EXPECT_EQ(LiveCache->Assign(VariableIndex::kBootOrder, AsBytes(uint16_t{3})), Status::kSuccess);
  // The cached order now names option 3 alone. The places behind it are filled from the other
  // options, and the last of them falls to option 4.
  EXPECT_EQ(GetBootListEntryName(3, BootListOrder::kCachedOrder), u"c (0MB) ");
}

// Option 2 is deleted and brought back, option 1 is deleted and committed. The cache has to be
// built again after the undo for the restored option to be in it.
TEST_F(BootOptionLists, ADeletionLastsOnlyWhenItIsSaved) {
  AddOption(1, "a");
  AddOption(2, "off", Fail, kInactive);
  AddOption(3, "hidden", Fail, kHidden);
  PowerOn();
  machine.Press(Key::kDelete);
  EXPECT_EQ(BuildVariableCache(), Status::kSuccess);
  Delete(2);
  EXPECT_EQ(CachedOrder(), (Order{1, 3}));
  BootOptions().UndoRemovals();
  EXPECT_EQ(BuildVariableCache(), Status::kSuccess);
  EXPECT_EQ(BootOptions().options()[1].number, 2);

  Delete(1);
  // Until the commit the variable itself is still stored, although the option has been deleted.
  EXPECT_FALSE(machine.Variable(u"Boot0001").empty());
  // Names in other spellings are not the option's, and stay.
  SetGlobal(u"boot0001", machine.Variable(u"Boot0001"));
  BootOptions().CommitRemovals();
  EXPECT_TRUE(machine.Variable(u"Boot0001").empty());
  EXPECT_FALSE(machine.Variable(u"boot0001").empty());
  EXPECT_FALSE(machine.Variable(u"Boot0002").empty());
}

// No option is stored beforehand, so the loader can only be reached through the one that is made
// for it.
TEST_F(BootOptionLists, ANewVolumeWithALoaderGetsOneOptionThatFindsIt) {
  AddProgram("loader", Stay, kRemovableMediaFile);
  PowerOn();
  board::CreateBootOptions();
  EXPECT_EQ(StoredOrder().size(), 1u);
  EXPECT_EQ(Story(), "loader;");
}

// A partition on a disk on a SATA controller: the chipset's, or one of the processor's own.
TEST_F(BootOptionLists, AShortPathIsNamedAfterItsConnector) {
  // These objects are static because the protocol functions are lambdas without captures and can
  // reach nothing local. The loop at the end changes the port and the identity between lookups.
  static uint32_t port = 0;
  static uefi::PciId id{};
  static uefi::PciIoProtocol pci{
      .ReadConfig = [](uefi::PciIoProtocol*, uefi::PciWidth, uint32_t, size_t, void* out)
                        EFIAPI { return *static_cast<uefi::PciId*>(out) = id, Status::kSuccess; }};
  static uefi::DiskInfoProtocol info{.WhichIde = [](uefi::DiskInfoProtocol*, uint32_t* channel, uint32_t*)
                                                     EFIAPI { return *channel = port, Status::kSuccess; }};
  static uefi::BlockIoMedia whole{}, part{.logical_partition = true};
  static uefi::BlockIoProtocol disk_io{.media = &whole}, partition_io{.media = &part};
  static uefi::SimpleFileSystemProtocol files{};

  // Gives the short form of the partition's path.
  uint8_t disks = 0;
  // Installs a controller, a disk and a partition, and returns the partition's path in short and
  // in full form. The counter gives each disk its own signature, which is all that lets a short
  // path find the right one.
  const auto add_disk = [&disks](uefi::PciNode controller) {
    const uefi::HardDriveNode partition{.partition_number = 2, .signature = {++disks}, .signature_type = 1};
    DevicePath path = DevicePath().Append(uefi::AcpiNode{.uid = disks});
    // Appends a node to the shared path and puts the path so far on a new handle along with the
    // given protocols. The calls must therefore run from the controller down to the partition. The
    // copied path is released from its owner because the installed protocol goes on pointing to
    // it.
    const auto add = [&path](auto node, auto*... protocols) {
      Handle handle = nullptr;
      EXPECT_EQ(InstallProtocol(handle, uefi::DevicePathProtocol::kGuid,
                                PoolBuffer::CopyOf(path.Append(node).bytes())->Release()),
                Status::kSuccess);
      const auto install = [&handle](const Guid& guid, void* interface) {
        EXPECT_EQ(InstallProtocol(handle, guid, interface), Status::kSuccess);
      };
      (install(protocols->kGuid, protocols), ...);
    };
    add(controller, &pci);
    add(uefi::SataNode{}, &disk_io, &info);
    add(partition, &partition_io, &files);
    return std::pair(DevicePath().Append(partition), path);
  };
  // No disk has been added yet, so nothing can match this partition.
  EXPECT_EQ(BuildPortBasedName(DevicePath().Append(uefi::HardDriveNode{.signature_type = 1}), u"OS"),
            u"OS (Drive not present)");

  constexpr uefi::PciId kChipset{0x1022, 0x43B8}, kProcessor{0x1022, 0x7901},
      kSecondProcessor{0x1022, 0x7904};
  const auto chipset = add_disk({.function = 1});
  const auto processor = add_disk({.function = 0, .device = 0x11});
  const auto second_processor = add_disk({.function = 2});
  // On the processor's controllers the number in a SATA name is the port plus one, as in port 8
  // giving 9 and port 300 giving 301, except where the port leads to an M.2 connector. The
  // chipset's ports follow their own table: port 3 is connector 6.
  const struct {
    const std::pair<DevicePath, DevicePath>& disk;
    uefi::PciId controller;
    uint32_t port;
    const char16_t* name;
  } cases[] = {
      {chipset, kChipset, 2, u"OS (M.2: )"},
      {chipset, kChipset, 3, u"OS (SATA6G_6: )"},
      {chipset, kChipset, 8, u"OS"},  // The chipset has no connector there.
      {processor, kProcessor, 0, u"OS (SATA6G_1: )"},
      {processor, kProcessor, 1, u"OS (M.2: )"},
      {processor, kProcessor, 8, u"OS (SATA6G_9: )"},
      {processor, kProcessor, 300, u"OS (SATA6G_301: )"},
      {second_processor, kSecondProcessor, 3, u"OS (M.2: )"},
      {second_processor, kSecondProcessor, 9, u"OS (SATA6G_10: )"},
      {second_processor, {0x1022, 0x7900}, 9, u"OS"},  // Not a controller of the board.
  };
  // All three controllers answer through the same two objects, so identity and port must be set
  // before each lookup and hold for whichever disk is asked about.
  for (const auto& row : cases) {
    id = row.controller;
    port = row.port;
    EXPECT_EQ(BuildPortBasedName(row.disk.first, u"OS"), row.name) << row.port;
  }
  // The ACPI node leaves no text. The SATA node is printed in the general form with its subtype in
  // hexadecimal, where 12 stands for 18.
  EXPECT_EQ(FormatDevicePathText(chipset.second),
            u"PCI(0|1)\\DevicePath(Type 3, SubType 12)HD(Part2,Sig00000001)");
}

}  // namespace
}  // namespace foyer
