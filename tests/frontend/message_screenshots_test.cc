// The messages and small texts that the front end makes itself: in every language, and each one fits.
#include "engine/forms/controls.h"
#include "engine/forms/hii_strings.h"
#include "frontend/dialogs/boot_menu.h"
#include "frontend/dialogs/progress_box.h"
#include "frontend/features/setting_texts.h"
#include "frontend/pages/profile_page.h"
#include "platform/support/services.h"
#include "strings/text_setup.h"
#include "strings/widgets.h"
#include "tests/frontend/setup_test.h"
#include "tests/frontend/text_fit.h"
#include "tests/sim/volume.h"

namespace foyer::sim {
namespace {

// Runs its tests once for each language in the list that ends this file. The parameter is the
// language code, and it also ends the screenshot names, so that one language's pictures do not
// replace another's.
class MessageScreenshots : public SetupTest, public testing::WithParamInterface<std::string> {
 protected:
  MessageScreenshots() {
    // Stored before setup is entered, so that setup comes up in this language. The terminating
    // zero is part of the stored value.
    machine.SetVariable(kPlatformLangVariable, ElementBytes(GetParam() + '\0'));
    machine.EnterSetup();
  }

  bool English() const { return GetParam() == "en-US"; }

  // A whole text, where Shows finds a part of one.
  static bool ShowsWhole(std::u16string_view text) {
    return std::ranges::contains(ShownTexts(), text, &ShownText::text);
  }

  // `english` is what the message says in English: in any other language it must not be seen.
  void ExpectMessage(const std::string& name, std::u16string_view english) {
    machine.Wait(150ms);
    machine.Screenshot(name + "." + GetParam());
    EXPECT_EQ(FindTextFaults(), "") << name;
    // The check works in both directions: the English text must be there in en-US and must be
    // missing in the other eight languages, so a message left untranslated fails here.
    EXPECT_EQ(machine.Shows(english), English()) << name << "\n" << machine.DescribeScreen();
  }

  Volume disk;
};

TEST_P(MessageScreenshots, CaptureMessages) {
  Volume stick{{.bus = Volume::Bus::kUsb}};
  machine.Press(Key::kF12);
  machine.Press(Key::kEnter);
  ASSERT_EQ(stick.List().size(), 1u);
  // The fixture's disk was made before the stick, so the stick is expected as fs1.
  EXPECT_SHOWS(u"fs1:\\" + stick.List()[0]);
  ExpectMessage("capture_saved", u"Image saved in");
  machine.Press(Key::kEnter);

  // The first image fitted. With the capacity cut to 100 the next one does not, and another
  // message is due.
  stick.options.capacity = 100;
  machine.Press(Key::kF12);
  machine.Press(Key::kEnter);
  ExpectMessage("capture_full", u"USB flash drive is out of resources.");
  machine.Press(Key::kEnter);

  // The capacity is still 100, yet the message expected now is the one for a file that cannot be
  // created.
  stick.options.read_only = true;
  machine.Press(Key::kF12);
  machine.Press(Key::kEnter);
  ExpectMessage("capture_not_created", u"USB flash drive with NTFS format is not supported.");
}

TEST_P(MessageScreenshots, WithoutStickOrBootOption) {
  machine.Run([] { IgnoreStatus(ShowOcProfilePage(nullptr)); });
  ExpectMessage("profile_without_stick", u"Please ensure that USB flash drive with corresponding");
  machine.Press(Key::kEnter);

  machine.Run(ShowBootMenu);
  ExpectMessage("no_boot_device", u"The system cannot find any bootable devices.");
}

TEST_P(MessageScreenshots, ProfileNameMessages) {
  Volume stick{{.bus = Volume::Bus::kUsb}};
  // The name has 20 characters before its extension. It is typed below without .CMO and must still
  // be found to exist.
  stick.Put(u"twenty characters ab.CMO", Bytes(8));
  machine.Run([] { IgnoreStatus(ShowOcProfilePage(nullptr)); });
  machine.Press(Key::kF2);
  machine.Type(u"twenty characters ab");
  machine.Press(Key::kEnter);
  ExpectMessage("profile_replace", u"already exists. Do you want to replace it?");
  // Declines the replacement, and the next F2 asks for a name again.
  machine.Press(Key::kEscape);

  machine.Press(Key::kF2);
  machine.Type(u"a?");
  machine.Press(Key::kEnter);
  ExpectMessage("profile_name_refused", u"A file name cannot be only blanks or dots");
  machine.Press(Key::kEnter);
  // Neither the declined replacement nor the refused name left a second file.
  EXPECT_EQ(stick.List().size(), 1u);
}

TEST_P(MessageScreenshots, EmptyChangeLogAndProgress) {
  machine.Press(Key::kF10);
  ExpectMessage("no_changes", u"You have not made any changes to the BIOS settings.");
  machine.Press(Key::kEscape);

  machine.Run([] { ShowProgressBox(ProgressAction::kUpdate, u"", u"", 42); });
  EXPECT_SHOWS(u"42%");
  ExpectMessage("progress_percent", u"Progress:");
}

TEST_P(MessageScreenshots, DatePickerButtons) {
  // The prompt is in the language under test, so the control is found by its kind in the engine's
  // records and the prompt is taken from there.
  const std::vector<SharedControl> controls = AllControls();
  const auto date = std::ranges::find(controls, ControlKind::kDate, &SetupControlRecord::kind);
  ASSERT_NE(date, controls.end());
  machine.Open(SettingPrompt(**date));
  machine.Wait(150ms);
  machine.Screenshot("date_picker." + GetParam());
  EXPECT_EQ(FindTextFaults(), "");
  EXPECT_TRUE(ShowsWhole(EngineText(str::kPickerSet))) << machine.DescribeScreen();
  // Whole texts are compared, since a search for a part would also find Set inside a word such as
  // Setup.
  EXPECT_EQ(ShowsWhole(u"Set"), English());
  EXPECT_EQ(ShowsWhole(u"Cancel"), English());
  for (int field = 0; field < 3; ++field) machine.Press(Key::kTab);
  machine.Screenshot("date_picker_set." + GetParam());
}

TEST_P(MessageScreenshots, EveryWeekday) {
  // 4 January 2026 was a Sunday.
  for (uint8_t day = 4; day < 11; ++day) {
    const uefi::Time noon{.year = 2026, .month = 1, .day = day, .hour = 12};
    EXPECT_EQ(Runtime().SetTime(&noon), Status::kSuccess);
    machine.Wait(300ms);
    if (day == 4) machine.Screenshot("sunday." + GetParam());
    EXPECT_EQ(FindTextFaults(), "") << +day;
    for (const char16_t* english :
         {u"Sunday", u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday"}) {
      if (!English()) EXPECT_FALSE(ShowsWhole(english)) << +day << "\n" << machine.DescribeScreen();
    }
  }
  // The loop ends on 10 January, a Saturday. The checks above prove just that English names are
  // absent; this one proves that the translated weekday is on the screen.
  EXPECT_TRUE(ShowsWhole(EngineText(str::kSaturday))) << machine.DescribeScreen();
}

INSTANTIATE_TEST_SUITE_P(, MessageScreenshots,
                         testing::Values("en-US", "fr-FR", "zh-cht", "chs", "ja-JP", "de-DE", "es-ES",
                                         "ru-RU", "ko-KR"));

}  // namespace
}  // namespace foyer::sim
