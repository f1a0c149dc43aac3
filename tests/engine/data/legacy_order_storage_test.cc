#include "engine/data/legacy_order_storage.h"

#include <gtest/gtest.h>

#include "engine/boot/legacy_groups.h"
#include "engine/data/device_names.h"
#include "platform/setup/boot_variables.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "tests/sim/machine.h"
#include "tests/sim/runtime_services.h"

namespace foyer::sim {
namespace {

constexpr uint32_t kFloppy = 1, kHardDisk = 2;
constexpr uint16_t kDisabled = 0xFFFF;

Bytes Image(std::initializer_list<LegacyGroup> groups) {
  Bytes image;
  for (const LegacyGroup& group : groups) image.append_range(group.Serialize());
  return image;
}

// Devices 0 and 1 are SATA drives, 2 and 3 USB ones.
class LegacyOrder : public testing::Test {
 protected:
  LegacyOrder() {
    EXPECT_EQ(machine.StartDriver(), Status::kSuccess);
    for (uint8_t i = 0; i < std::size(table); ++i) {
      i < 2 ? paths[i].Append(uefi::SataNode{i}) : paths[i].Append(uefi::UsbNode{i});
      Handle handle = nullptr;
      EXPECT_EQ(InstallProtocol<uefi::DevicePathProtocol>(
                    handle, const_cast<uefi::DevicePathProtocol*>(paths[i].get())),
                Status::kSuccess);
      table[i].device_handle = handle;
    }
    bios.GetBbsInfo = [](LegacyBiosProtocol*, uint16_t*, IdeControllerInfo**, uint16_t* count,
                         BbsEntry** entries) EFIAPI {
      *count = std::size(table);
      *entries = table;
      return Status::kSuccess;
    };
    Handle handle = nullptr;
    EXPECT_EQ(InstallProtocol<LegacyBiosProtocol>(handle, &bios), Status::kSuccess);
  }

  void AddOption(uint16_t number, size_t group_offset, std::vector<BbsDeviceName> devices) {
    BootOptions().Add({LoadOption::Make(LoadOption::kActive, u"", DevicePath().Append(uefi::BbsNode{})),
                       number, group_offset, devices});
  }

  Machine machine;
  static inline BbsEntry table[4];
  DevicePath paths[4];
  LegacyBiosProtocol bios{};
};

TEST_F(LegacyOrder, TheDefaultFollowsTheStoredGroupsOrElseIsTheStoredOrder) {
  const Bytes stored = Image({{kFloppy, {9}}, {kHardDisk, {3, 2}}, {kHardDisk, {1, 0}}});
  machine.SetVariable(kLegacyDevOrderVariable, stored);
  EXPECT_EQ(*MatchDefaultLegacyOrder(Image({{kHardDisk, {0, 1}}, {kHardDisk, {2, 3}}, {kFloppy, {9}}})),
            Image({{kFloppy, {9}}, {kHardDisk, {2, 3}}, {kHardDisk, {0, 1}}}));
  EXPECT_EQ(*MatchDefaultLegacyOrder(Image({{kHardDisk, {0, 1, 2, 3}}, {kHardDisk, {}}, {kFloppy, {9}}})),
            stored);
  EXPECT_FALSE(MatchDefaultLegacyOrder(Bytes(stored.size(), 0x40)));
}

TEST_F(LegacyOrder, TheSavePacksTheGroupsAndNamesTheDisabledDevices) {
  const LegacyGroup sata{kHardDisk, {1, kDisabled}}, usb{kHardDisk, {2}};
  AddOption(0, 0, {{0}, {1}});
  AddOption(1, sata.stored_size(), {{2}});
  machine.SetVariable(kBootOrderVariable, Bytes{1, 0, 0, 0, 0, 0});  // The repeated option no longer fits.
  PoolBuffer cached = *PoolBuffer::CopyOf(Image({sata, usb}));
  machine.SetVariable(kDisabledDevsVariable, Bytes{1, 2, 3});  // As an operating system stores one.

  SaveLegacyDevOrder(cached);
  EXPECT_EQ(Bytes(std::from_range, cached), Image({usb, sata}));
  EXPECT_EQ(machine.Variable(u"LegacyDevOrder"), Image({usb, {kHardDisk, {1, 0xFF00}}}));
  EXPECT_EQ(machine.Variable(u"DisabledDevs"), Bytes(std::from_range, paths[0].bytes()));
  EXPECT_EQ(FindVariable(kDisabledDevsVariable.name)->attributes,
            uefi::kVariableNonVolatile | uefi::kVariableBootService);
  EXPECT_EQ(FindBootOption(0)->group_offset, usb.stored_size());
}

TEST_F(LegacyOrder, DevicesAreNamedAfterTheirLastMessagingNode) {
  IdeControllerInfo controller{};
  controller.identify_data[1][2 * 76] = 0x02;
  const auto name = [&](const DevicePath& path, size_t bbs_index = 0) {
    return ToUtf8(DescribeMessagingDevicePath(path, bbs_index, AsBytes(controller)).value_or(u"(none)"));
  };
  const DevicePath slave = DevicePath().Append(uefi::AtapiNode{.slave = 1});
  EXPECT_EQ(name(slave, 2), "SATA 1");
  for (const size_t index : {0, 1, 4}) EXPECT_EQ(name(slave, index), "Primary Slave");
  EXPECT_EQ(name(DevicePath().Append(uefi::UsbNode{}).Append(uefi::MacAddressNode{{0x52, 0, 0xAB, 1, 2, 3}})),
            "Mac: 52:00:AB:01:02:03");
  EXPECT_EQ(name(DevicePath().Append(uefi::PciNode{})), "(none)");
}

}  // namespace
}  // namespace foyer::sim
