/*
 * Sets, changes and clears the user password through its dialog, and compares the stored variable
 * with the encoded form of the expected text. The fixture leaves the dialog open with no password
 * set, so the first answer has two fields; once a password exists, the current one is asked for
 * first and there are three. Tests that need an old password therefore set one and press Enter on
 * the row to open the dialog again.
 */
#include "engine/post/passwords.h"
#include "tests/frontend/setup_test.h"

namespace foyer::sim {
namespace {

class PasswordDialog : public SetupTest {
 protected:
  PasswordDialog() {
    machine.EnterSetup();
    machine.Open(u"Security");
    machine.Open(u"User Password");
  }

  // Fills the fields in turn; the last Enter presses Ok.
  void Answer(std::initializer_list<std::u16string_view> fields) {
    for (const std::u16string_view text : fields) {
      machine.Type(text);
      // A typed password must not be readable on the screen. An empty text has nothing to look
      // for.
      if (!text.empty()) EXPECT_HIDES(text);
      machine.Press(Key::kEnter);
    }
    machine.Press(Key::kEnter);
  }

  static bool LivePasswordIs(std::u16string_view text) {
    // The whole field is compared, so bytes left over from a longer old password would show.
    return std::ranges::equal(AsBytes(ReadPasswordVariable().value().user),
                              EncodePasswordCopy(text, sizeof(PasswordField)));
  }
};

TEST_F(PasswordDialog, SetsChangesAndClears) {
  EXPECT_HIDES(u"Enter Current Password");
  // The backspace takes back the x, and the é is not accepted, which leaves "se+sa-me7". It
  // matches the confirmation because letters are stored as capitals.
  Answer({u"se+sa-mx\be7é", u"SE+SA-ME7"});
  EXPECT_TRUE(LivePasswordIs(u"SE+SA-ME7"));
  EXPECT_EQ(machine.FocusedText(), u"User Password");

  machine.Press(Key::kEnter);
  // The new password is typed with 21 characters and confirmed with 20. They match because the
  // field drops the last one.
  Answer({u"se+sa-me7", u"twenty_characters_20_", u"twenty_characters_20"});
  EXPECT_TRUE(LivePasswordIs(u"TWENTY_CHARACTERS_20"));

  machine.Press(Key::kEnter);
  Answer({u"twenty_characters_20", u"", u""});
  EXPECT_SHOWS(u"Clear Old Password. Continue?");
  machine.Click(u"Cancel");
  EXPECT_FALSE(LivePasswordIs(u""));
  // After Cancel the dialog starts over, so the current password is typed again. The Enter that
  // follows says yes to the question.
  Answer({u"twenty_characters_20", u"", u""});
  machine.Press(Key::kEnter);
  EXPECT_TRUE(LivePasswordIs(u""));
}

TEST_F(PasswordDialog, TheSecurityPageShowsWhichPasswordIsSet) {
  const auto StatusBeside = [&](std::u16string_view prompt) {
    const int y = CentreOf(FindShownText(prompt)->area).y;
    for (const ShownText& shown : ShownTexts()) {
      // The ending fits both "Installed" and "Not Installed". The status belongs to the prompt
      // when its area spans the middle of the prompt's line.
      if (shown.text.ends_with(u"Installed") && shown.area.top <= y && y < shown.area.bottom)
        return shown.text;
    }
    return std::u16string();
  };
  machine.Press(Key::kEscape);
  EXPECT_EQ(StatusBeside(u"User Password"), u"Not Installed");
  machine.Press(Key::kEnter);
  Answer({u"sesame", u"sesame"});
  EXPECT_EQ(StatusBeside(u"User Password"), u"Installed");
  EXPECT_EQ(StatusBeside(u"Administrator Password"), u"Not Installed");
}

TEST_F(PasswordDialog, EveryRefusalKeepsTheOldPasswordAndEmptiesTheFields) {
  Answer({u"sesame", u"sesame"});
  machine.Press(Key::kEnter);
  // A wrong current password is reported first, even when the new one is empty and would otherwise
  // ask about clearing. An empty current password gets the same message as a confirmation that
  // differs.
  const struct {
    std::u16string_view current, fresh, confirmation, message;
  } cases[] = {
      {u"sesam", u"newone", u"newone", u"Invalid Current Password. Retry?"},
      {u"sesam", u"", u"", u"Invalid Current Password. Retry?"},
      {u"", u"newone", u"newone", u"Invalid Password"},
      {u"sesame", u"newone", u"newtwo", u"Invalid Password"},
  };
  for (const auto& [current, fresh, confirmation, message] : cases) {
    Answer({current, fresh, confirmation});
    EXPECT_SHOWS(message);
    machine.Press(Key::kEnter);
    EXPECT_SHOWS(u"Enter Current Password");
    EXPECT_HIDES(u"**");
  }
  // Down and Tab step alike: from the first field past two more fields and Ok to Cancel.
  for (const Key key : {Key::kDown, Key::kTab, Key::kDown, Key::kDown}) machine.Press(key);
  EXPECT_EQ(machine.FocusedText(), u"Cancel");
  machine.Press(Key::kEnter);
  EXPECT_HIDES(u"Enter Current Password");
  EXPECT_TRUE(LivePasswordIs(u"SESAME"));
}

// Before, the dialog threw away what was typed until it had settled and took the rest.
TEST_F(SetupTest, ThePasswordDialogDropsATextTypedAsItComesUpWhole) {
  machine.EnterSetup();
  machine.Open(u"Security");
  machine.Select(u"User Password");
  // These keys go straight to the keyboard with no wait between them: the Enter opens the dialog
  // and "ses" is already there when it comes up. The rest follows at a typist's pace, and not one
  // letter of it may arrive.
  for (const char16_t typed : std::u16string_view(u"\rses")) machine.keyboard.Press(Key{typed});
  machine.TypeAtPace(u"ame", 120ms);
  machine.Wait(1s);
  EXPECT_SHOWS(u"Create New Password");
  EXPECT_HIDES(u"*");
  for (int field = 0; field < 2; ++field) {
    machine.Type(u"sesame");
    machine.Press(Key::kEnter);
  }
  machine.Press(Key::kEnter);
  EXPECT_TRUE(std::ranges::equal(AsBytes(ReadPasswordVariable().value().user),
                                 EncodePasswordCopy(u"sesame", sizeof(PasswordField))));
}

}  // namespace
}  // namespace foyer::sim
