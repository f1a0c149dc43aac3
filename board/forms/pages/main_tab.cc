// What the machine is, its language and clock, and who may use it.
#include "board/forms/pages/pages.h"

namespace foyer::board::pages {
namespace {

// One for each drive; the driver names it and makes it the subject of the page.
Row DriveSecurity() {
  const DriveSecurityData& drive = state::kDrive;
  const Condition unchangeable = Is(drive.supported, false) || Is(drive.frozen, true);
  return Submenu(kDriveSecurity, kDriveForm,
                 {
                     YesOrNo(kDriveProtected, drive.enabled).Help(kDriveStateHelp),
                     YesOrNo(kDriveLocked, drive.locked).Help(kDriveStateHelp),
                     YesOrNo(kDriveFrozen, drive.frozen).Help(kDriveStateHelp),
                     Separator(),
                     Password(kDriveUserPassword, drive.user_password).GreyedIf(unchangeable),
                     Password(kDriveMasterPassword, drive.master_password)
                         .HiddenIf(Is(drive.show_master, false))
                         .GreyedIf(unchangeable),
                 })
      .Repeated(drive.drive_count);
}

Row KeyStatus(StringId prompt, Field status) {
  return Choice(prompt, status,
                {{kKeyAbsent, 0}, {kKeyCustom, 1}, {kKeyFactory, 2}, {kKeyExtended, 3}, {kKeyTest, 4}})
      .Help(kKeyStatusHelp)
      .ReadOnly();
}

Row SecureBoot() {
  return Submenu(kSecureBoot, kSecureBootForm,
                 {
                     Switch(kSecureBoot, kSecureBootWanted).AdministratorOnly().NeedsReset(),
                     YesOrNo(kSecureBootActive, state::kSecureBootActive).Help(kKeyStatusHelp),
                     YesOrNo(kSecureBootSetupMode, state::kSecureBootSetupMode).Help(kKeyStatusHelp),
                     Separator(),
                     KeyStatus(kPlatformKey, state::kKeys.pk),
                     KeyStatus(kExchangeKeys, state::kKeys.kek),
                     KeyStatus(kAllowedSignatures, state::kKeys.db),
                     KeyStatus(kForbiddenSignatures, state::kKeys.dbx),
                 });
}

Row Security() {
  return Submenu(kSecurity, kSecurityForm,
                 {
                     Password(kAdministratorPassword, kPasswords.administrator).AdministratorOnly(),
                     Password(kUserPassword, kPasswords.user),
                     Separator(),
                     Switch(kTpm, kSetup[SetupByte::kTpmSupport]).AdministratorOnly().NeedsReset(),
                     SecureBoot(),
                     DriveSecurity(),
                 });
}

}  // namespace

Row MainTab() {
  return Submenu(
      kMain, kMainForm,
      {
          Heading(kSystemInformation),
          Fact(kModel),
          Fact(kFirmwareVersion),
          Fact(kReleaseDate),
          Fact(kProcessor),
          Fact(kInstalledMemory),
          Separator(),
          Choice(kLanguage, state::kLanguage, {{kLanguageName, 0}}).Repeated(state::kLanguageCodes),
          ClockDate(kDate),
          ClockTime(kTime),
          TextEntry(kAssetTag, kPlatform.asset_tag),
          Security(),
      });
}

}  // namespace foyer::board::pages
