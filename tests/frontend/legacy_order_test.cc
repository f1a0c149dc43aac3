// Legacy devices: their groups, their order in setup, and the priorities that they are booted with.
#include "engine/boot/legacy_order.h"

#include "engine/boot/boot_launch.h"
#include "platform/setup/boot_variables.h"
#include "tests/frontend/setup_test.h"
#include "tests/sim/legacy_bios.h"
#include "tests/sim/runtime_services.h"

namespace foyer::sim {
namespace {

using enum uefi::BbsDeviceType;
using Numbers = std::vector<uint16_t>;
// A flag that is combined with a device's number: kOff | 1 is device 1, disabled but still in its
// place in the group.
constexpr uint16_t kOff = LegacyGroup::kDisabledDevice;
constexpr uint16_t kNever = BbsEntry::kDoNotBoot;
constexpr uint16_t kOpen = BbsEntry::kUnassigned;

class LegacyOrder : public SetupTest {
 protected:
  LegacyOrder() {
    // Devices are numbered as they are added: Alpha is 0, Beta 1, Gamma 2 and the nameless optical
    // drive 3. The groups in the tests use these numbers.
    for (const char* name : {"Alpha", "Beta", "Gamma"}) bios.AddDevice(kHardDisk, name);
    bios.AddDevice(kCdRom, "");
  }

  std::vector<Numbers> StoredGroups() const {
    std::vector<Numbers> groups;
    // A variable that does not parse gives no groups, which then fails the comparison in the test.
    for (const LegacyGroup& group : ParseLegacyGroups(machine.Variable(u"LegacyDevOrder")).value_or({}))
      groups.push_back(group.devices);
    return groups;
  }

  LegacyBios bios;
};

TEST_F(LegacyOrder, TheOrderChosenInSetupReachesTheLegacyBios) {
  bios.AddOption(1, u"Optical", kCdRom, {3});
  bios.AddOption(2, u"Disks", kHardDisk, {0, 1, 2});
  machine.EnterSetup();
  machine.OpenTab(u"Boot");
  EXPECT_EQ(machine.ValueOf(u"Boot Option #1"), u"USB SATA Device 3 CD/DVD ROM");
  EXPECT_EQ(machine.ValueOf(u"Boot Option #2"), u"Alpha");
  machine.Open(u"Hard Drive BBS Priorities");
  machine.Choose(u"Boot Option #1", u"Gamma");
  machine.Choose(u"Boot Option #2", u"Disabled");
  // Choosing Gamma swaps it with Alpha, from 0, 1, 2 to 2, 1, 0. Disabling the second place then
  // sends Beta to the end, and Alpha moves up.
  EXPECT_EQ(machine.ValueOf(u"Boot Option #2"), u"Alpha");
  machine.Press(Key::kEscape);
  EXPECT_EQ(machine.ValueOf(u"Boot Option #2"), u"Gamma");

  Confirm(Key::kF10);
  EXPECT_EQ(StoredGroups(), (std::vector<Numbers>{{3}, {2, 0, kOff | 1}}));
  // The next start.
  EnumerateBootOptions();
  // Enumerating again must keep both the order and the disabled flag.
  EXPECT_EQ(StoredGroups(), (std::vector<Numbers>{{3}, {2, 0, kOff | 1}}));
  bios.boots.clear();
  IgnoreStatus(BootByOptionNumber(1, StoredBootOrder()));
  // One priority for each device, by its number: the optical drive comes first with 0 as option 1
  // is booted, then Gamma with 1 and Alpha with 2, while the disabled Beta is never tried.
  EXPECT_EQ(bios.boots, (std::vector<Numbers>{{2, kNever, 1, 0}}));
}

TEST_F(LegacyOrder, EachOptionTakesOneGroupAndStrayIndicesHarmNothing) {
  constexpr auto kOdd = uefi::BbsDeviceType{255};
  bios.AddOption(1, u"Disks", kHardDisk, {kOff | 1, 200, 0});
  bios.AddOption(2, u"Odd", kOdd, {2});
  const Bytes two_groups = machine.Variable(u"LegacyDevOrder");
  bios.AddOption(3, u"No group", kOdd, {});
  // Puts back the variable from before option 3 was added, which leaves that option without a
  // group. The boot order below then lacks it.
  machine.SetVariable(kLegacyDevOrderVariable, two_groups);
  machine.PowerOn();
  // Device 1 is not listed in "DisabledDevs", so it is another than the one that the user disabled.
  EXPECT_EQ(StoredGroups(), (std::vector<Numbers>{{1, 200, 0}, {2}}));
  EXPECT_EQ(StoredBootOrder(), (Numbers{1, 2}));
  // The list has an entry for each device of each group: 1, 200, 0, then 2. Position 1 is the
  // stray 200, which no device has.
  EXPECT_EQ(GetBootListEntryName(1, BootListOrder::kCachedOrder), u"Unknown Unknown");

  // A chosen device goes first, and its group gets one attempt for each device.
  IgnoreStatus(BootByListPosition(2, BootListOrder::kCachedOrder));
  // Position 2 is device 0, so it gets priority 0. Device 1 follows, 200 uses up no number, and
  // device 2 gets 2. The optical drive is in no group and stays open. The group lists three
  // devices, hence three attempts.
  EXPECT_EQ(bios.boots, std::vector(3, Numbers{0, 1, 2, kOpen}));
}

TEST_F(LegacyOrder, ADamagedVariableIsLeftAloneAndTheRestStillWorks) {
  AddBootOptions({{.description = u"UEFI System"}});
  bios.AddOption(2, u"Optical", kCdRom, {3});
  bios.AddOption(3, u"Disks", kHardDisk, {0, 1, 2});
  // One byte short, the last group no longer has its full length.
  FindVariable(u"LegacyDevOrder")->value.pop_back();
  const Bytes damaged = machine.Variable(u"LegacyDevOrder");
  machine.EnterSetup();
  EXPECT_EQ(machine.Variable(u"LegacyDevOrder"), damaged);
  machine.OpenTab(u"Boot");
  EXPECT_EQ(machine.ValueOf(u"Boot Option #1"), u"UEFI System");
  Confirm(Key::kF5);
  Confirm(Key::kF10);
  EXPECT_EQ(StoredBootOrder(), (Numbers{1, 2, 3}));
  // Neither loading the defaults nor saving may rewrite what could not be read.
  EXPECT_EQ(machine.Variable(u"LegacyDevOrder"), damaged);
}

TEST_F(LegacyOrder, DefaultsFollowTheOptionsOrChangeNothing) {
  bios.AddOption(1, u"One", kHardDisk, {0});
  bios.AddOption(2, u"Two", kHardDisk, {2, 1});
  machine.PowerOn();
  const auto image = [](const std::vector<Numbers>& groups) {
    Bytes bytes;
    for (const Numbers& devices : groups)
      bytes.append_range(LegacyGroup{uint32_t(kHardDisk), devices}.Serialize());
    return bytes;
  };
  PoolBuffer target;
  EXPECT_EQ(BuildLegacyOrderFromDefaults(target, image({{1, 2}, {0}})), Status::kSuccess);
  // The groups come in the order of the options, One and then Two, but the devices within a group
  // keep the order of the defaults: 1, 2 and not 2, 1.
  EXPECT_TRUE(std::ranges::equal(target, image({{0}, {1, 2}})));

  // Both options would take the one group.
  EXPECT_TRUE(Failed(BuildLegacyOrderFromDefaults(target, image({{0, 1, 2}}))));
  // A failed build leaves the earlier result in the target.
  EXPECT_TRUE(std::ranges::equal(target, image({{0}, {1, 2}})));
  // The second option's group starts where the first one ends.
  EXPECT_EQ(FindBootOption(2)->group_offset, image({{0}}).size());
}

}  // namespace
}  // namespace foyer::sim
