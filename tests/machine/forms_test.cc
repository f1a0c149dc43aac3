// The engine on the forms of the platform's own drivers. programs/forms_probe.cc does the editing.
#include <gtest/gtest.h>

#include "tests/machine/qemu.h"

namespace foyer::machine {
namespace {

// Of the variable in which OVMF's platform driver keeps the resolution for the next boot.
constexpr Guid kOvmfPlatformConfigGuid = "7235C51C-0C80-4CAB-87AC-3B084A6304B1"_guid;

TEST(PlatformForms, AreReadEditedAndKeptOverARestart) {
  Qemu qemu;
  qemu.Start({"-kernel", FirmwareFile("forms_probe.efi")});
  ASSERT_TRUE(qemu.WaitForSerial("Invalid iSCSI Name!", 240s));
  qemu.Press("ret");
  ASSERT_TRUE(qemu.WaitForSerial("forms: done", 240s));
  qemu.Stop();
  const std::string serial = qemu.Serial();
  for (size_t at = serial.find("FAILED"); at != serial.npos; at = serial.find("FAILED", at + 1))
    ADD_FAILURE() << serial.substr(at, serial.find('\n', at) - at);
  for (const char* line : {
           "listed Secure Boot Configuration",
           "listed Tls Auth Configuration",
           "a save without edits added 0 boot options",
           "a save with a boot URI added 1 boot options",
           "RAM Disk, Memory Type = 1",
           "IPv4, Configured = 1",
           "IPv6, DAD = 3",
           "iSCSI, Initiator Name = iqn.2026-01.invalid.foyer",
           "iSCSI, Retry Count = 5",
           "VLAN, 42 = 0",
           "iSCSI refused a name: 1",
           "iSCSI, Initiator Name = \r",
           "OVMF Platform, Preferred Resolution at Next Boot = Unset",
           "OVMF Platform, Preferred Resolution at Next Boot = 800x600",
       }) {
    EXPECT_TRUE(serial.contains(line)) << line;
  }
  EXPECT_EQ(serial.find("Invalid iSCSI Name!"), serial.rfind("Invalid iSCSI Name!"));
  // The width and the height.
  EXPECT_EQ(qemu.nvram().Get({u"PlatformConfig", kOvmfPlatformConfigGuid}),
            Bytes(std::from_range, ElementBytes(std::array<uint32_t, 2>{800, 600})));
}

}  // namespace
}  // namespace foyer::machine
