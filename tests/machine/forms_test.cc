// The engine on the forms of the platform's own drivers. programs/forms_probe.cc does the editing.
#include <gtest/gtest.h>

#include "tests/machine/qemu.h"

namespace foyer::machine {
namespace {

TEST(PlatformForms, AreReadEditedAndKeptOverARestart) {
  Qemu qemu;
  qemu.Start({"-kernel", FirmwareFile("forms_probe.efi")});
  ASSERT_TRUE(qemu.WaitForSerial("forms: done", 240s));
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
       }) {
    EXPECT_TRUE(serial.contains(line)) << line;
  }
}

}  // namespace
}  // namespace foyer::machine
