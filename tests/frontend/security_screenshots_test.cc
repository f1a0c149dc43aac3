// The pages that list drives, legacy devices and drivers, with something on them.
#include "engine/boot/driver_health.h"
#include "engine/boot/legacy_groups.h"
#include "engine/security/drive_security_page.h"
#include "frontend/pages/advanced_navigation.h"
#include "tests/frontend/setup_test.h"
#include "tests/frontend/text_fit.h"
#include "tests/sim/health_driver.h"
#include "tests/sim/legacy_bios.h"
#include "tests/sim/secure_drive.h"

namespace foyer::sim {
namespace {

class DeviceScreenshots : public SetupTest, public testing::WithParamInterface<std::string> {};

TEST_P(DeviceScreenshots, Pages) {
  using enum uefi::BbsDeviceType;
  machine.SetVariable(kPlatformLangVariable, ElementBytes(GetParam() + '\0'));
  SecureDrive drive(u"Archive Disk 4TB", 1);
  LegacyBios bios;
  bios.AddOption(1, u"Disks", kHardDisk,
                 {bios.AddDevice(kHardDisk, "Archive Disk 4TB"), bios.AddDevice(kHardDisk, "")});
  HealthDriver driver;
  driver.Add({u"Array 0", uefi::HealthState::kConfigurationRequired});
  machine.EnterSetup();
  SelectHddSecurityDrive(0);
  SelectLegacyGroup(0);
  PublishLegacyGroupSize();
  EXPECT_EQ(RebuildDriverHealthList(0), Status::kSuccess);

  constexpr std::pair<uefi::FormId, const char*> kPages[] = {{10019, "drives"},
                                                             {10022, "drive"},
                                                             {10023, "health"},
                                                             {10024, "controllers"},
                                                             {10027, "legacy_order"}};
  for (const auto& [form, name] : kPages) {
    ShowAdvancedPage(std::ranges::find(Tables().pages, form, &SetupPageRecord::form_id)->index);
    machine.Wait(300ms);
    machine.Screenshot(std::format("devices_{}.{}", name, GetParam()));
    EXPECT_EQ(FindTextFaults(), "") << name;
  }
}

INSTANTIATE_TEST_SUITE_P(, DeviceScreenshots, testing::Values("en-US", "de-DE", "ru-RU", "ja-JP"));

}  // namespace
}  // namespace foyer::sim
