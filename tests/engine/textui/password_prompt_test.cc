/*
 * Drives the password prompt through a simulated console: a test stores encoded user and
 * administrator passwords, starts the prompt inside the simulated firmware, types at it and reads
 * the screen. The outcome reaches the test through fixture fields that are filled once the loop
 * returns, so the screen is checked while the prompt waits and the level afterwards. The level is
 * also read back from the variable that publishes it. The last test compares encoded passwords
 * alone, without a prompt.
 */
#include "engine/textui/password_prompt.h"

#include "engine/data/variable_cache.h"
#include "engine/forms/hii_strings.h"
#include "engine/post/passwords.h"
#include "platform/protocols/password_stages.h"
#include "platform/setup/variables.h"
#include "platform/support/event.h"
#include "strings/text_boxes.h"
#include "tests/engine/textui/text_console_fixture.h"
#include "tests/sim/runtime_services.h"
#include "tools/strings/string_source.h"

namespace foyer {
namespace {

class PasswordPrompt : public TextConsoleFixture {
 protected:
  // At the level of the console's arrival, where POST asks.
  void Open(std::u16string_view user, std::u16string_view administrator) {
    // The prompt loop counts this down itself: one wrong entry leaves 2.
    tries_ = 3;
    // Call comes back as soon as the prompt waits for a key, with this lambda still running. It
    // therefore copies the parameters, which are gone once Open returns.
    Call([=, this] {
      Bytes stored = EncodePasswordCopy(user, sizeof(PasswordField));
      stored.append_range(EncodePasswordCopy(administrator, sizeof(PasswordField)));
      stored.resize(SetupPasswordData::kStoredSize);
      LiveCache.reset();
      EXPECT_EQ(
          WriteVariable(kPasswordVariable, uefi::kVariableNonVolatile | uefi::kVariableBootService, stored),
          Status::kSuccess);

      const ScopedTpl callback(uefi::Tpl::kCallback);
      level_ = PasswordPromptLoop(tries_);
      published_ = ReadVariable<uint8_t>(kSystemAccessVariable).value_or(kAbsent);
    });
  }

  // Neither 0, the administrator's value, nor 1, the user's, so a missing variable can't pass for
  // a level.
  static constexpr uint8_t kAbsent = 0xFF;
  size_t tries_ = 0;
  std::optional<AccessLevel> level_;
  uint8_t published_ = kAbsent;
};

// Case does not count, and Backspace takes back one character: USEX, Backspace, r is "user". On an
// empty entry Backspace does nothing. A password that matches both fields gives the higher level,
// and a 21st character is dropped.
TEST_F(PasswordPrompt, ThePasswordDecidesTheLevel) {
  const struct {
    std::u16string_view user, administrator, typed;
    AccessLevel level;
  } cases[] = {
      {u"user", u"boss", u"USEX\br\r", AccessLevel::kUser},
      {u"user", u"boss", u"\bboss\r", AccessLevel::kAdministrator},
      {u"same", u"same", u"same\r", AccessLevel::kAdministrator},
      {u"12345678901234567890", u"", u"12345678901234567890x\r", AccessLevel::kAdministrator},
  };
  for (const auto& test : cases) {
    // Without this, the level of the previous row would remain if the prompt did not return.
    level_.reset();
    Open(test.user, test.administrator);
    EXPECT_TRUE(Shows(u"Enter Password"));
    Type(test.typed);
    EXPECT_EQ(level_, test.level) << ToUtf8(test.typed);
    EXPECT_EQ(published_, test.level == AccessLevel::kUser);
    EXPECT_FALSE(Shows(u"Enter Password"));
  }
}

// An operating system can store the variable, as the administrator's and with attributes that the
// firmware's own write does not match. Other drivers then took the user for the administrator.
TEST_F(PasswordPrompt, ALevelStoredBeforeGivesWayToThisBootsOwn) {
  machine_.SetVariable(kSystemAccessVariable, Bytes{0});
  Open(u"user", u"boss");
  Type(u"user\r");
  EXPECT_EQ(level_, AccessLevel::kUser);
  EXPECT_EQ(published_, 1);
  ASSERT_TRUE(sim::FindVariable(kSystemAccessVariable.name, &kSystemAccessVariable.vendor));
  EXPECT_EQ(sim::FindVariable(kSystemAccessVariable.name, &kSystemAccessVariable.vendor)->attributes,
            uefi::kVariableBootService);
}

// The console draws only the glyphs that its font has, and a wide one over two cells.
TEST_F(PasswordPrompt, TheFramesTopEdgeCarriesTheWholeTitleInEveryLanguage) {
  for (const std::string_view language : tools::kLanguages) {
    std::u16string title;
    Call([&] {
      PlatformLangCache = language;
      title = EngineText(str::kEnterPassword);
    });
    Open(u"user", u"");
    // The title must follow the corner directly and be followed by more of the edge, so a title
    // cut short fails.
    const std::u16string top_edge = u"┌─" + title + u"─";
    bool whole = false;
    for (size_t row = 0; row < machine_.console.rows(); ++row) {
      const std::u16string shown = Row(row);
      whole |= shown.contains(top_edge) && shown.ends_with(u"─┐");
    }
    EXPECT_TRUE(whole) << language << "\n" << machine_.console.Dump();
    Type(u"user\r");
    EXPECT_EQ(level_, AccessLevel::kAdministrator) << language;
  }
}

TEST_F(PasswordPrompt, ThreeWrongEntriesFailAndEscapeCostsNothing) {
  Open(u"user", u"");
  Type(u"use");
  EXPECT_TRUE(Shows(u" *** "));
  Press(uefi::ScanCode::kEscape);
  EXPECT_FALSE(Shows(u"*"));

  Type(u"\r");  // Must not match the empty administrator field.
  EXPECT_TRUE(Shows(u"Invalid Password"));
  Type(u"\r");
  EXPECT_FALSE(Shows(u"Invalid Password"));
  // The second wrong entry, with one more Enter to close its message. The empty entry above was
  // the first, and "users" below is the third.
  Type(u"use\r\r");
  EXPECT_FALSE(Returned());
  Type(u"users\r");
  EXPECT_EQ(level_, AccessLevel::kNone);
  EXPECT_EQ(published_, kAbsent);
  EXPECT_TRUE(Shows(u"Invalid Password"));
}

// Before, the read failed at once and the prompt went straight to its last failure, which halts the machine.
TEST_F(PasswordPrompt, WithoutTheKeyCodeProtocolThePasswordIsReadFromTheStandardConsole) {
  RemoveKeyCodeProtocol();
  Open(u"user", u"boss");
  EXPECT_TRUE(Shows(u"Enter Password"));
  EXPECT_FALSE(Returned());
  Type(u"wrong\r");
  EXPECT_TRUE(Shows(u"Invalid Password"));
  // The first Enter only closes the message. Were it taken as an empty entry, tries_ would end at
  // 1.
  Type(u"\rboss\r");
  EXPECT_EQ(level_, AccessLevel::kAdministrator);
  EXPECT_EQ(tries_, 2u);
}

TEST_F(PasswordPrompt, TheStoredFormTellsNothingOfThePassword) {
  Call([] {
    const Bytes stored = EncodePasswordCopy(u"secret1", sizeof(PasswordField));
    const Bytes neighbour = EncodePasswordCopy(u"secret2", sizeof(PasswordField));
    int equal_bytes = 0;
    for (size_t index = 0; index < stored.size(); ++index) equal_bytes += stored[index] == neighbour[index];
    // The two passwords differ in their last character only, yet fewer than four bytes may agree
    // at the same index.
    EXPECT_LT(equal_bytes, 4);
    EXPECT_GE(*ReadAt<char16_t>(stored), 0xE000);
  });
}

}  // namespace
}  // namespace foyer
