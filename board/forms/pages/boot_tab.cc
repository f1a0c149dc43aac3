// How the machine starts, and from what.
#include "board/forms/pages/pages.h"

namespace foyer::board::pages {
namespace {

// One place of an order. The driver numbers the prompt and supplies the options.
Row Place(StringId prompt, Field order, Field count) {
  return Choice(prompt, order, {{kDisabled, state::kNoOption}}).Help(kPlaceHelp).Repeated(count);
}

// The driver adds the options that can be deleted.
Row Deletion(StringId prompt, Field choice) {
  return Choice(prompt, choice, {{kKeepAll, state::kNoOption}}).Help(kDeletionHelp).Repeated(state::kOnce);
}

Row LegacyBoot() {
  const Field choice = kSetup[SetupByte::kCsmChoice];
  return Submenu(kLegacyBoot, kLegacyBootForm,
                 {
                     Choice(kLegacyBoot, choice,
                            {{kAuto, CsmChoice::kAutomatic},
                             {kEnabled, CsmChoice::kEnabled},
                             {kDisabled, CsmChoice::kDisabled}})
                         .NeedsReset(),
                     Choice(kNetworkBoot, kSetup[SetupByte::kNetworkBootPolicy],
                            {{"UEFI", NetworkBootPolicy::kUefi}, {kLegacy, NetworkBootPolicy::kLegacy}})
                         .GreyedIf(Is(choice, CsmChoice::kAutomatic))
                         .NeedsReset(),
                 });
}

// One for each kind of legacy device; the driver names it.
Row LegacyGroup() {
  return Submenu(kLegacyOrder, kLegacyGroupForm,
                 {
                     Place(kBootPlace, state::kLegacyOrder, state::kLegacyDeviceCount),
                 })
      .Repeated(state::kLegacyGroupCount);
}

Row DriverOptions() {
  return Submenu(kDriverOptions, kDriverOptionsForm,
                 {
                     Place(kDriverPlace, state::kDriverOrder, state::kDriverOptionCount),
                     Deletion(kDeleteDriverOption, state::kDriverOptionToDelete),
                 })
      .HiddenIf(Is(state::kDriverOptionCount, 0));
}

}  // namespace

Row BootTab() {
  const Field fast_boot = kSetup[SetupByte::kFastBoot];
  return Submenu(
      kBoot, kBootForm,
      {
          Heading(kBootOrder),
          Place(kBootPlace, state::kBootOrder, state::kBootOptionCount),
          LegacyGroup(),
          Deletion(kDeleteBootOption, state::kBootOptionToDelete),
          DriverOptions(),

          Heading(kStartUp),
          Switch(kFastBoot, fast_boot),
          Switch(kFastBootAfterPowerLoss, kSetup[SetupByte::kBootAfterPowerLoss])
              .HiddenIf(Is(fast_boot, false)),
          Choice(kBootLogo, kPasswords.logo,
                 {{kDisabled, LogoMode::kOff},
                  {kEnabled, LogoMode::kOn},
                  {kNativeResolution, LogoMode::kNativeResolution}}),
          Switch(kSetupHint, kSetup[SetupByte::kShowSetupHint]).HiddenIf(Is(kPasswords.logo, LogoMode::kOff)),
          Number(kKeyWait, kPostTimeoutSeconds, 0, 60),
          InvertedSwitch(kBootMenuKey, kSetup[SetupByte::kDisableBootMenu]).AdministratorOnly(),
          Choice(kSetupView, kSetup[SetupByte::kStartInEasyMode],
                 {{kAdvancedView, false}, {kOverviewView, true}}),
          InvertedSwitch(kAnimations, kSetup[SetupByte::kDisableAnimations]),
          LegacyBoot(),

          Heading(kBootNow),
          Link(kBootNow).Repeated(state::kBootListCount),
      });
}

}  // namespace foyer::board::pages
