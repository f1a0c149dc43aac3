// Saving, discarding, defaults and the log of changes.
#include "board/forms/variable_list.h"
#include "engine/post/passwords.h"
#include "frontend/features/change_log.h"
#include "frontend/features/favourites.h"
#include "frontend/features/pending_boot_order.h"
#include "frontend/pages/start_page.h"
#include "platform/support/text.h"
#include "tests/frontend/setup_test.h"
#include "tests/sim/board_settings.h"
#include "tests/sim/forms_driver.h"
#include "tests/sim/runtime_services.h"
#include "toolkit/runtime/desktop.h"

namespace foyer::sim {
namespace {

using namespace std::string_view_literals;
using Saving = SetupTest;

// The time line and one change make up the whole stored log. The Boot Menu Key goes to Disabled
// and back to Enabled, so it equals what is stored and must not be logged.
TEST_F(Saving, ListsTheChangeAndStoresIt) {
  machine.EnterSetup();
  machine.Choose(u"Fast Boot", u"Disabled");
  machine.Choose(u"Boot Menu Key (F8)", u"Disabled");
  machine.Choose(u"Boot Menu Key (F8)", u"Enabled");
  machine.Press(Key::kF10);
  // Cancelling keeps the edits, so the second F10 has to list the same change again.
  machine.Click(u"Cancel");
  machine.Press(Key::kF10);
  EXPECT_SHOWS(u"Fast Boot [Enabled]->[Disabled]");
  machine.Click(u"Ok");

  EXPECT_EQ(Stored(SetupByte::kFastBoot), 0);
  EXPECT_TRUE(machine.WasReset());
  const std::vector<std::u16string> log = ReadStoredChangeLog();
  ASSERT_EQ(log.size(), 2u);
  // Only the length of the time line is compared, 21 characters, so the test does not depend on
  // how far the machine's clock has run.
  EXPECT_EQ(log[0].size(), u"[2026/12/26 14:00:00]"sv.size());
  EXPECT_EQ(log[1], u"Fast Boot [Enabled]->[Disabled]");
}

// Each entry ends with its own NUL, the time line first and the changes after it. The sv suffix is
// needed: built from a plain pointer, the view would end at the first NUL and hold the time alone.
constexpr std::u16string_view kSoundLog = u"[2026/12/25 10:00:00]\0IOMMU [Enabled]->[Disabled]\0"sv;

// A save without edits still resets the machine, but it must not replace the record of the last
// real change by an empty one. The last check compares raw bytes, so even a rewrite in another
// form would show.
TEST_F(Saving, WithoutChangesTheOldLogStays) {
  machine.SetVariable(kBiosEventLogVariable, ElementBytes(kSoundLog));
  machine.EnterSetup();
  machine.Click(u"Last Modified");
  EXPECT_SHOWS(u"IOMMU [Enabled]->[Disabled]");
  machine.Press(Key::kEscape);
  machine.Press(Key::kF10);
  EXPECT_SHOWS(u"You have not made any changes");
  machine.Press(Key::kEnter);
  EXPECT_TRUE(machine.WasReset());
  EXPECT_EQ(machine.Variable(u"BiosEventLog"), Bytes(std::from_range, ElementBytes(kSoundLog)));
}

// As an interrupted write, wiped storage or another program can leave it.
Bytes DamagedLog(std::u16string_view texts, size_t stray_bytes = 0) {
  Bytes log(std::from_range, ElementBytes(texts));
  // One stray byte makes the size odd, so that the value is no longer a whole number of 16-bit
  // characters although its text is sound.
  log.resize(log.size() + stray_bytes, 'x');
  return log;
}
// The parameter is the raw value of the log variable before setup starts.
class DamagedLogs : public SetupTest, public testing::WithParamInterface<Bytes> {};

// The counterpart of WithoutChangesTheOldLogStays: the steps are the same, but a log that cannot
// be read counts as no record at all, and the save without edits clears it instead of keeping it.
TEST_P(DamagedLogs, HaveNoRecordAndASaveLeavesNone) {
  machine.SetVariable(kBiosEventLogVariable, GetParam());
  machine.EnterSetup();
  machine.Click(u"Last Modified");
  EXPECT_SHOWS(u"You have not made any changes");
  machine.Press(Key::kEscape);
  Confirm(Key::kF10);
  ASSERT_TRUE(machine.WasReset());
  EXPECT_TRUE(machine.Variable(u"BiosEventLog").empty());
}

// In order: all ones, all zeros, a last line without its NUL, an odd byte after a sound log, an
// empty entry after the time, an escape character, a line break, and half of a surrogate pair. One
// bad line is enough to give up the whole log, the time included.
INSTANTIATE_TEST_SUITE_P(, DamagedLogs,
                         testing::Values(Bytes(120, 0xFF), Bytes(120, 0),
                                         DamagedLog(u"[2026/12/25 10:00:00]\0IOMMU [Enabled]->[Disabled]"sv),
                                         DamagedLog(kSoundLog, 1),
                                         DamagedLog(u"[2026/12/25 10:00:00]\0\0IOMMU [On]->[Off]\0"sv),
                                         DamagedLog(u"[2026/12/25 10:00:00]\0\x1B[;42;mIOMMU\0"sv),
                                         DamagedLog(u"[2026/12/25 10:00:00]\0IOMMU\r\n\0"sv),
                                         DamagedLog(u"[2026/12/25 10:00:00]\0IOMMU \xD800\0"sv)));

// Records that only the firmware writes, stored before with other attributes (by another driver, or by a
// firmware of another kind): the save replaced none of them, and the log, the favourites, the tiles' order
// and the count of saves stayed as they were.
TEST_F(Saving, ReplacesTheRecordsThatItKeepsWhateverTheirAttributesWere) {
  // UEFI refuses to write an existing variable with attributes other than its own, so a save has
  // to delete such a record before it can store the new one.
  constexpr uint32_t kOtherAttributes = uefi::kVariableNonVolatile | uefi::kVariableBootService;
  const VariableName kSaveCount{u"SetUpdateCountVar", "81C76078-BFDE-4368-9790-570914C01A65"_guid};
  // The favourites are read again by index below, so they have to stay second. The single byte is
  // no list of 16-bit tile numbers, so the save has to write a full order in its place. The count
  // is a little-endian 1, which one save raises to 2.
  const std::pair<VariableName, Bytes> records[] = {
      {kBiosEventLogVariable, Bytes(std::from_range, ElementBytes(kSoundLog))},
      {kMyFavVariable, Bytes(std::from_range, AsBytes(FavouriteRecord{board::text::kAssetTag, 0, 10004}))},
      {kStartPageOrderVariable, Bytes{0}},
      {kSaveCount, Bytes{1, 0, 0, 0}}};
  for (const auto& [record, value] : records) machine.SetVariable(record, value, kOtherAttributes);

  machine.EnterSetup();
  machine.Choose(u"Fast Boot", u"Disabled");
  machine.Press(Key::kF10);
  machine.Click(u"Ok");
  ASSERT_TRUE(machine.WasReset());
  for (const auto& [record, value] : records) {
    const StoredVariable* stored = FindVariable(record.name, &record.vendor);
    ASSERT_TRUE(stored) << ToUtf8(record.name);
    EXPECT_EQ(stored->attributes, uefi::kVariableDefaultAttributes) << ToUtf8(record.name);
  }
  EXPECT_EQ(ReadStoredChangeLog().back(), u"Fast Boot [Enabled]->[Disabled]");
  // The attributes have changed by now, but the favourites themselves must come through the
  // replacement byte for byte.
  EXPECT_EQ(machine.Variable(u"MyFav"), records[1].second);
  EXPECT_EQ(machine.Variable(u"FPLayoutOrder").size(), sizeof(uint16_t) * 5) << "one place a tile";
  EXPECT_EQ(machine.Variable(u"SetUpdateCountVar"), (Bytes{2, 0, 0, 0}));
}

// An earlier version wrote a line without a name for the profile, which only the easy mode shows. Its values
// alone say nothing: Last Modified leaves it out and keeps the rest.
struct EarlierLog {
  // Becomes part of the test's name through the generator below, so it may hold only letters,
  // digits and underscores.
  const char* name;
  std::u16string_view log;
  // What is left after reading, the time line included.
  std::vector<std::u16string> shown;

  // GoogleTest finds this by the type of its argument. Without it a failing case would be printed
  // as the bytes of the struct.
  friend void PrintTo(const EarlierLog& log, std::ostream* out) { *out << log.name; }
};
class EarlierLogs : public SetupTest, public testing::WithParamInterface<EarlierLog> {};

TEST_P(EarlierLogs, ShowTheLinesThatHaveANameInLastModified) {
  machine.SetVariable(kBiosEventLogVariable, ElementBytes(GetParam().log));
  machine.EnterSetup();
  machine.Click(u"Last Modified");
  // ReadStoredChangeLog leaves out the lines without a name by itself, so its callers and the page
  // agree on what the log holds.
  EXPECT_EQ(ReadStoredChangeLog(), GetParam().shown);
  for (const std::u16string& line : GetParam().shown) EXPECT_SHOWS(line);
  EXPECT_HIDES(u"[1]->[");
  // Matters most for the case Alone, where nothing but the time remains: a log with a time still
  // stands for a save, unlike the damaged logs above.
  EXPECT_HIDES(u"You have not made any changes");
}

// A line without a name begins with the space that would follow the name, as in " [1]->[2]". It
// stands between two good lines, directly after the time, or alone, so that leaving it out can
// cost neither the line before it nor the one after it.
INSTANTIATE_TEST_SUITE_P(
    , EarlierLogs,
    testing::Values(
        EarlierLog{"Between",
                   u"[2026/12/25 10:00:00]\0All-Core Boost [Disabled]->[Enabled]\0 [1]->[2]\0Fast Boot "
                   u"[Enabled]->[Disabled]\0"sv,
                   {u"[2026/12/25 10:00:00]", u"All-Core Boost [Disabled]->[Enabled]",
                    u"Fast Boot [Enabled]->[Disabled]"}},
        EarlierLog{"First",
                   u"[2026/12/25 10:00:00]\0 [1]->[0]\0Power Saving [Disabled]->[Enabled]\0"sv,
                   {u"[2026/12/25 10:00:00]", u"Power Saving [Disabled]->[Enabled]"}},
        // The save still happened then.
        EarlierLog{"Alone", u"[2026/12/25 10:00:00]\0 [1]->[2]\0"sv, {u"[2026/12/25 10:00:00]"}}),
    [](const testing::TestParamInfo<EarlierLog>& info) { return info.param.name; });

// Text still being typed has to be settled before a key does anything else. Otherwise F10 could
// list or save values that differ from what the row shows.
TEST_F(Saving, AnUnfinishedEntryIsListedOrRefusedFirst) {
  machine.EnterSetup();
  machine.Select(u"Peak Power Limit (W)");
  // Two ways to leave the row and two keys that open something of their own. The entry 999 is out
  // of range and must be refused for all four.
  for (const Key leave : {Key::kUp, Key::kRight, Key::kF1, Key::kF10}) {
    machine.Type(u"999");
    machine.Press(leave);
    EXPECT_SHOWS(u"Invalid Input Range");
    machine.Press(Key::kEnter);
    // Enter closes the message about the range. F1 and F10 still open their own window, which
    // takes an Escape to leave.
    if (leave == Key::kF1 || leave == Key::kF10) machine.Press(Key::kEscape);
    // Up and Right may have moved the focus, so the row is selected again before its value is read
    // and the next entry typed.
    machine.Select(u"Peak Power Limit (W)");
    EXPECT_EQ(machine.ValueOf(u"Peak Power Limit (W)"), u"88");
  }
  // No Enter follows the 120: F10 itself has to take the entry over before it builds the list.
  machine.Type(u"120");
  machine.Press(Key::kF10);
  EXPECT_SHOWS(u"Peak Power Limit (W) [88]->[120]");
}

TEST_F(Saving, ARefusedSaveWritesNothingAndKeepsTheEdits) {
  machine.EnterSetup();
  // 150 is accepted by the row itself. It conflicts only with another one, the peak limit of 88,
  // so the refusal comes when the save checks the settings together.
  machine.Fill(u"Sustained Power Limit (W)", u"150");
  Confirm(Key::kF10);
  EXPECT_SHOWS(u"must not exceed the peak limit");
  machine.Press(Key::kEnter);
  EXPECT_EQ(machine.ValueOf(u"Sustained Power Limit (W)"), u"150");
  // The limit of 65, the empty log and the missing reset show together that the check comes before
  // the first write, so a refusal leaves nothing half stored.
  EXPECT_EQ(StoredTuning().sustained_watts, 65);
  EXPECT_TRUE(machine.Variable(u"BiosEventLog").empty());
  EXPECT_FALSE(machine.WasReset());
}

// The list is what the save then writes: orders and passwords too, and nothing that it leaves alone.
class WhatASaveWrites : public SetupTest {
 protected:
  // Lists in the dialog, then leaves it.
  void ExpectListed(std::initializer_list<std::u16string_view> lines) {
    machine.Press(Key::kF10);
    for (const std::u16string_view line : lines) EXPECT_SHOWS(line);
    // Guards against a dialog that shows the lines and the message for an empty list at once.
    // Cancel then leaves the edits pending, so a test can list them first and save the same ones
    // afterwards.
    EXPECT_HIDES(u"You have not made any changes");
    machine.Click(u"Cancel");
  }

  // Exit > Save Changes: without a reset.
  void SaveChanges() {
    // Setup goes on running, so a test can edit again and compare with the values just stored.
    machine.Open(u"Save Changes");
    machine.Press(Key::kEnter);
  }

  uint32_t StoredAttributes(uint16_t number) const {
    const Bytes option = machine.Variable(OptionVariableName(OptionKind::kBoot, number));
    // A boot option's variable begins with its 32-bit attributes. If the option cannot be read,
    // the result has all bits set, the active one too, so a check that an option is inactive fails
    // instead of passing by accident.
    return ReadAt<uint32_t>(option).value_or(UINT32_MAX);
  }
};

TEST_F(WhatASaveWrites, ABootOptionSwitchedOffIsListedAndStoredAsInactive) {
  AddBootOptions({{.description = u"First"}, {.description = u"Second"}});
  machine.EnterSetup();
  // Switching off the first row moves the option below it up: row 1 goes from First to Second, and
  // row 2 from Second to Disabled. Number 1 is not deleted. It goes to the end of the order, which
  // becomes 2, 1, and loses its active bit.
  machine.Choose(u"Boot Option #1", u"Disabled");
  ExpectListed({u"Boot Option #1 [First]->[Second]", u"Boot Option #2 [Second]->[Disabled]"});
  machine.Press(Key::kF10);
  machine.Click(u"Ok");
  EXPECT_EQ(StoredAttributes(1) & LoadOption::kActive, 0u);
  EXPECT_EQ(StoredBootOrder(), (std::vector<uint16_t>{2, 1}));
  // Entry 0 is the time, so the first change is entry 1.
  EXPECT_EQ(ReadStoredChangeLog().at(1), u"Boot Option #1 [First]->[Second]");
}

TEST_F(WhatASaveWrites, AnOrderAndATimeoutAreListedTogetherAndASavedChangeNoLonger) {
  AddBootOptions({{.description = u"First"}, {.description = u"Second"}});
  machine.EnterSetup();
  // Choosing Second for row 1 swaps the two, so a single choice gives two lines in the list.
  machine.Choose(u"Boot Option #1", u"Second");
  machine.Fill(u"Wait for a Key (seconds)", u"12");
  ExpectListed({u"Boot Option #1 [First]->[Second]", u"Boot Option #2 [Second]->[First]",
                u"Wait for a Key (seconds) [5]->[12]"});

  // The save makes the new values the ones that edits are compared with. The changes then move
  // from the F10 list, which must be empty, to Last Modified.
  SaveChanges();
  EXPECT_EQ(StoredBootOrder(), (std::vector<uint16_t>{2, 1}));
  machine.Click(u"Last Modified");
  EXPECT_SHOWS(u"Wait for a Key (seconds) [5]->[12]");
  EXPECT_SHOWS(u"Boot Option #2 [Second]->[First]");
  machine.Press(Key::kEscape);
  machine.Press(Key::kF10);
  EXPECT_SHOWS(u"You have not made any changes");
  EXPECT_HIDES(u"Wait for a Key");
}

TEST_F(WhatASaveWrites, APasswordIsNamedWithoutItsText) {
  // Two texts install a first password: the new one and its repetition. Three change it: the old
  // one, then the new one twice. An empty new password removes the old one, which brings one more
  // question to confirm. The Enter after the loop closes the message that follows the last field.
  const auto answer = [this](std::initializer_list<std::u16string_view> fields) {
    machine.Open(u"Security");
    machine.Open(u"User Password");
    for (const std::u16string_view text : fields) {
      machine.Type(text);
      machine.Press(Key::kEnter);
    }
    machine.Press(Key::kEnter);
    if (fields.size() == 3 && fields.end()[-1].empty()) machine.Press(Key::kEnter);  // Clear the old one.
    machine.Press(Key::kEscape);
  };
  // The user password is the first field of the variable. The copy needs a stored value of at
  // least that size, so the lambda is called only after a save.
  const auto user_field = [this] {
    const Bytes stored = machine.Variable(u"QULFRNSetup");
    return Bytes(stored.begin(), stored.begin() + sizeof(PasswordField));
  };
  machine.EnterSetup();
  answer({u"sesame", u"sesame"});
  ExpectListed({u"User Password [Not Installed]->[Installed]"});
  EXPECT_HIDES(u"SESAME");
  SaveChanges();
  // A field of zero bytes means that no password is installed, so after the first save it must
  // differ from that, and after the removal below equal it again.
  EXPECT_NE(user_field(), Bytes(sizeof(PasswordField)));

  answer({u"sesame", u"sesam", u"sesam"});
  // Both the stored and the new state have a password here, so the list needs a third word to show
  // that anything changed.
  ExpectListed({u"User Password [Installed]->[Changed]"});
  SaveChanges();

  answer({u"sesam", u"", u""});
  ExpectListed({u"User Password [Installed]->[Not Installed]"});
  machine.Press(Key::kF10);
  machine.Click(u"Ok");
  EXPECT_EQ(user_field(), Bytes(sizeof(PasswordField)));
  EXPECT_EQ(ReadStoredChangeLog().at(1), u"User Password [Installed]->[Not Installed]");
}

// A stored value that no option has, which the row replaces by the default, reads as its number.
TEST_F(WhatASaveWrites, AValueThatNoOptionHasIsListedAsItsNumber) {
  // The board has to run once before setup, so that the variable exists with its other bytes
  // valid. Only the byte of Fast Boot is then replaced, by a 7 that neither Enabled nor Disabled
  // has.
  machine.StartBoard();
  Bytes setup = machine.Variable(u"Setup");
  setup.at(std::to_underlying(SetupByte::kFastBoot)) = 7;
  machine.SetVariable(kSetupVariable, setup, uefi::kVariableNonVolatile | uefi::kVariableBootService);
  machine.EnterSetup();
  machine.Select(u"Fast Boot");
  EXPECT_EQ(machine.ValueOf(u"Fast Boot"), u"Enabled");
  ExpectListed({u"Fast Boot [7]->[Enabled]"});
}

// A peer's number of each width and display, stored with its upper bytes set, and then typed over.
struct NumberCase {
  // In bytes: 1, 2, 4 or 8.
  size_t width;
  uint8_t display;
  // Only the lowest bytes, as many as the width, go into the driver's buffer.
  uint64_t stored;
  // In the base of the display: for a hexadecimal row, "10" is sixteen and is listed as 10 again.
  std::u16string_view typed;
  std::u16string_view listed;
};
class ListedNumbers : public SetupTest, public testing::WithParamInterface<NumberCase> {};

TEST_P(ListedNumbers, AreWrittenAtTheirWholeWidth) {
  const auto [width, display, stored, typed, listed] = GetParam();
  const unsigned bits = 8 * width;
  const bool is_signed = display == uefi::IfrNumeric::kDisplaySigned;
  // Shifting a 64-bit number by 64 is undefined in C++, so the full width gets its own branch. For
  // one byte the result is 0xFF, for two 0xFFFF.
  const uint64_t all_ones = bits == 64 ? UINT64_MAX : (uint64_t{1} << bits) - 1;
  ASSERT_EQ(machine.StartDriver(), Status::kSuccess);
  FormsDriver driver;
  // The lowest byte comes first in memory, so the first bytes are the value cut to its width:
  // 0x8000 with a width of 2 becomes 00 80.
  driver.buffers[u"Data"] = Bytes(AsBytes(stored).begin(), AsBytes(stored).begin() + width);
  tools::IfrBuilder ifr = driver.BeginForms(u"Widget Card");
  ifr.Form(1, driver.Text(u"Widget Card"));
  // The limits span the whole width, so that neither the stored nor the typed number is refused.
  // For one signed byte they are 0x80, which is -128, and 0x7F, which is 127. Unsigned, they are 0
  // and 255.
  ifr.Numeric({.prompt = driver.Text(u"Count"), .id = 1, .varstore = 1},
              {.width = width,
               .minimum = is_signed ? (all_ones >> 1) + 1 : 0,  // The most negative number of the width.
               .maximum = is_signed ? all_ones >> 1 : all_ones,
               .display = display})
      .End();
  driver.Publish(ifr.Finish());

  machine.EnterSetup();
  machine.Open(u"Widget Card");
  machine.Fill(u"Count", typed);
  machine.Press(Key::kF10);
  EXPECT_SHOWS(listed);
}

constexpr uint8_t kSigned = uefi::IfrNumeric::kDisplaySigned;
constexpr uint8_t kUnsigned = uefi::IfrNumeric::kDisplayUnsigned;
constexpr uint8_t kHex = uefi::IfrNumeric::kDisplayHex;
// The values are chosen to come out wrong when a step cuts them or extends the sign wrongly. 0xFF
// must read as -1 in a signed byte, but 0xFFFF as 65535 in an unsigned pair. Cut to 32 bits,
// 0xFFFFFFFF00000000 would be 0, the same as the number typed, and the change would be missing
// from the list.
INSTANTIATE_TEST_SUITE_P(
    , ListedNumbers,
    testing::Values(NumberCase{1, kSigned, 0xFF, u"5", u"Count [-1]->[5]"},
                    NumberCase{1, kHex, 0xFE, u"A", u"Count [fe]->[a]"},
                    NumberCase{2, kSigned, 0x8000, u"7", u"Count [-32768]->[7]"},
                    NumberCase{2, kUnsigned, 0xFFFF, u"7", u"Count [65535]->[7]"},
                    NumberCase{4, kUnsigned, 0xFFFF'FFFF, u"7", u"Count [4294967295]->[7]"},
                    NumberCase{4, kSigned, 0x8000'0000, u"7", u"Count [-2147483648]->[7]"},
                    NumberCase{4, kHex, 0xFFFF'FFFF, u"10", u"Count [ffffffff]->[10]"},
                    NumberCase{8, kHex, 0xFFFF'FFFF'0000'0000, u"0", u"Count [ffffffff00000000]->[0]"},
                    NumberCase{8, kSigned, 0x8000'0000'0000'0000, u"5", u"Count [-9223372036854775808]->[5]"},
                    NumberCase{8, kUnsigned, UINT64_MAX, u"1", u"Count [18446744073709551615]->[1]"}));

// Its row puts the first option in its place.
TEST_F(WhatASaveWrites, AWideValueThatNoOptionHasIsListedAsItsWholeNumber) {
  ASSERT_EQ(machine.StartDriver(), Status::kSuccess);
  FormsDriver driver;
  // The question and its options have to state the same width as the buffer, four bytes here. A
  // value cut to one byte would be listed as 255 instead of 4294967295.
  constexpr size_t kWidth = sizeof(uint32_t);
  driver.buffers[u"Data"] = Bytes(kWidth, 0xFF);
  tools::IfrBuilder ifr = driver.BeginForms(u"Widget Card");
  ifr.Form(1, driver.Text(u"Widget Card"));
  ifr.OneOf({.prompt = driver.Text(u"Speed"), .id = 1, .varstore = 1}, kWidth)
      .Option(driver.Text(u"Slow"), 0, kWidth)
      .Option(driver.Text(u"Fast"), 1, kWidth)
      .End();
  driver.Publish(ifr.Finish());
  machine.EnterSetup();
  // No edit follows: once the page is open, the row's replacement of the stored value is a change
  // by itself, and the list has to name it.
  machine.Open(u"Widget Card");
  ExpectListed({u"Speed [4294967295]->[Slow]"});
}

// A question without a prompt that no panel of setup's own shows is named by its place, unless another
// question on its bytes has a prompt.
TEST_F(WhatASaveWrites, AChangeWithoutAPromptIsNamedByItsPlace) {
  ASSERT_EQ(machine.StartDriver(), Status::kSuccess);
  FormsDriver driver;
  // Byte 0 is Speed, at Slow. Bytes 1 and 2 hold 255, which is neither Low nor High, so their rows
  // fall back to Low and become changes that nobody typed.
  driver.buffers[u"Data"] = {0, 0xFF, 0xFF};
  tools::IfrBuilder ifr = driver.BeginForms(u"Widget Card");
  ifr.Form(1, driver.Text(u"Widget Card"));
  ifr.OneOf({.prompt = driver.Text(u"Speed"), .id = 1, .varstore = 1})
      .Option(driver.Text(u"Slow"), 0)
      .Option(driver.Text(u"Fast"), 1)
      .End();
  // A prompt of one space counts as none, like the empty one. The last two questions share byte 2,
  // and only the second of them has a name to give.
  constexpr struct {
    const char16_t* prompt;
    uint16_t offset;
  } kLevels[] = {{u" ", 1}, {u"", 2}, {u"Mode", 2}};
  // Question ids have to be unique within the forms. Speed has 1, so these get 2, 3 and 4.
  for (uefi::QuestionId id = 2; const auto& [prompt, offset] : kLevels) {
    ifr.OneOf({.prompt = driver.Text(prompt), .id = id++, .varstore = 1, .varstore_info = offset})
        .Option(driver.Text(u"Low"), 0)
        .Option(driver.Text(u"High"), 1)
        .End();
  }
  driver.Publish(ifr.Finish());
  machine.EnterSetup();
  machine.Open(u"Widget Card");
  machine.Choose(u"Speed", u"Fast");
  ExpectListed({u"Speed [Slow]->[Fast]", u"Data, byte 1 [255]->[Low]", u"Mode [255]->[Low]"});
  // Byte 2 is one change and must appear once, under Mode. The list itself is searched here, so
  // the result does not depend on which lines fit on the screen.
  EXPECT_FALSE(std::ranges::contains(CollectChangeLog(), u"Data, byte 2 [255]->[Low]"));
}

// The defaults go back to what a save without a reset stored, not to what setup started with.
TEST_F(WhatASaveWrites, DefaultsAfterASaveListWhatTheyUndo) {
  machine.EnterSetup();
  machine.Choose(u"Clock Tuning", u"Manual");
  machine.Fill(u"Base Clock (MHz)", u"118");
  // From here on 118 is the stored clock. Compared with the 100 that setup started with, the
  // defaults would look like no change, and the save below would leave 118 in place.
  SaveChanges();
  Confirm(Key::kF5);
  ExpectListed({u"Clock Tuning [Manual]->[Auto]", u"Base Clock (MHz) [118]->[100]"});
  machine.Press(Key::kF10);
  machine.Click(u"Ok");
  EXPECT_EQ(StoredTuning().base_clock_mhz, 100);
}

// A driver that takes a routed configuration into its form only, as network drivers do, keeps the values it
// holds: loading defaults leaves them alone, and the list names only what the save then writes.
TEST_F(WhatASaveWrites, DefaultsLeaveWhatAnotherDriverHoldsAndListOnlyWhatIsSaved) {
  ASSERT_EQ(machine.StartDriver(), Status::kSuccess);
  FormsDriver driver;
  driver.keeps_routed = false;
  driver.buffers[u"Data"] = {0, 3};
  // With Fast as the default, the stored 0 differs from it. Were the default loaded into this
  // driver's question, a Speed line would appear in the list.
  PublishSpeedAndTimeout(driver, /*fast_by_default=*/true);

  machine.EnterSetup();
  machine.Choose(u"Clock Tuning", u"Manual");
  machine.Fill(u"Base Clock (MHz)", u"118");
  // Storing 118 first gives the defaults one change in setup's own settings, so the list below is
  // not empty and the save has something to write.
  SaveChanges();
  Confirm(Key::kF5);
  machine.Press(Key::kF10);
  EXPECT_SHOWS(u"Base Clock (MHz) [118]->[100]");
  EXPECT_HIDES(u"Speed [");
  EXPECT_HIDES(u"Timeout [");
  machine.Click(u"Ok");
  EXPECT_EQ(StoredTuning().base_clock_mhz, 100);
  EXPECT_EQ(driver.buffers[u"Data"], (Bytes{0, 3}));
}

// As an interrupted write or another program can leave them, their sizes kept.
class ErasedSettings : public SetupTest {
 protected:
  // The constructor runs before the test's body, so setup meets the erased variables when it first
  // reads them. With sizes that match the structs, only the values can tell that something is
  // wrong.
  ErasedSettings() {
    for (const auto& [variable, size] : {std::pair{kOcSettingsVariable, sizeof(board::TuningSettings)},
                                         {board::kPlatformSettingsVariable, sizeof(board::PlatformSettings)},
                                         {kFanSettingsVariable, sizeof(FanSettings)}})
      machine.SetVariable(variable, Bytes(size, 0xFF));
  }

  template <Plain T>
  T StoredSettings(const VariableName& variable) const {
    // The variable has to be stored and large enough for a T, since the result is used without a
    // check.
    return *ReadAt<T>(machine.Variable(variable.name));
  }
};

TEST_F(ErasedSettings, ShowTheDefaultsInsteadAndASaveStoresThem) {
  machine.EnterSetup();
  for (const std::u16string_view tab : {u"Main", u"Tuning", u"Advanced", u"Monitor", u"Boot"}) {
    machine.OpenTab(tab);
    // What erased fields would look like on a page: 255 for one byte, 65535 for two, and 65.535
    // for two bytes shown in thousandths.
    for (const std::u16string_view number : {u"65025", u"65535", u"65.535", u"167114", u"255"})
      EXPECT_HIDES(number);
  }
  machine.OpenTab(u"Tuning");
  EXPECT_EQ(machine.ValueOf(u"Sustained Power Limit (W)"), u"65");
  EXPECT_EQ(machine.ValueOf(u"Memory Speed"), u"Auto");

  machine.Press(Key::kF10);
  const std::vector<std::u16string> changes = CollectChangeLog();
  // The left side is what is stored, the right side what the row now shows. The lines cover fields
  // of one, two and eight bytes, the last in hexadecimal, from all three variables.
  for (const std::u16string_view line :
       {u"Sustained Power Limit (W) [65535]->[65]", u"Memory Speed [65535]->[Auto]",
        u"Primary Display [255]->[Auto]", u"CPU Fan Control [255]->[Auto]",
        u"First High Address [ffffffffffffffff]->[1000000000]"}) {
    EXPECT_TRUE(std::ranges::contains(changes, line)) << ToUtf8(line);
  }
  machine.Click(u"Ok");
  ASSERT_TRUE(machine.WasReset());
  EXPECT_EQ(machine.Variable(kOcSettingsVariable.name), Bytes(std::from_range, AsBytes(board::kTuning)));
  // The stored log has one entry more than the list: the time.
  EXPECT_EQ(ReadStoredChangeLog().size(), changes.size() + 1);

  // The fields that no question edits keep what is stored.
  auto platform = StoredSettings<board::PlatformSettings>(board::kPlatformSettingsVariable);
  // The tag is set to its default here to take it out of the comparison, while every other byte of
  // the settings has to match. The fans are compared field by field instead, as parts of their
  // record may still be erased.
  std::ranges::copy(board::kPlatform.asset_tag, platform.asset_tag);
  EXPECT_EQ(Bytes(std::from_range, AsBytes(platform)), Bytes(std::from_range, AsBytes(board::kPlatform)));
  const auto fans = StoredSettings<FanSettings>(kFanSettingsVariable);
  EXPECT_EQ(fans.cpu.control, board::kFans.cpu.control);
  EXPECT_EQ(fans.chassis.upper_temperature, board::kFans.chassis.upper_temperature);
  EXPECT_EQ(fans.chassis.allow_stop, board::kFans.chassis.allow_stop);
}

// Its erased text is no text, and the log keeps none of it.
TEST_F(ErasedSettings, ATextTypedOverIsLoggedWithoutTheErasedOne) {
  // One bad character can make a whole stored log count as damaged, as DamagedLogs shows. So the
  // old text has to become an empty pair of brackets and not be copied into the line.
  machine.EnterSetup();
  machine.Fill(u"Asset Tag", u"pc7");
  Confirm(Key::kF10);
  ASSERT_TRUE(machine.WasReset());
  EXPECT_TRUE(std::ranges::contains(ReadStoredChangeLog(), u"Asset Tag []->[pc7]"));
}

TEST_F(ErasedSettings, AreReplacedAgainWhenThePreviousValuesAreLoaded) {
  machine.EnterSetup();
  machine.Fill(u"Peak Power Limit (W)", u"120");
  // The previous values are the stored ones, and those are erased. Loading them has to go through
  // the same replacement as the first start, which gives 88 and neither the typed 120 nor 65535.
  // The list still compares with the stored 65535.
  Confirm(Key::kF2);
  EXPECT_EQ(machine.ValueOf(u"Peak Power Limit (W)"), u"88");
  EXPECT_EQ(machine.ValueOf(u"Sustained Power Limit (W)"), u"65");
  EXPECT_TRUE(std::ranges::contains(CollectChangeLog(), u"Peak Power Limit (W) [65535]->[88]"));
}

// An asset tag as an interrupted write or another program can leave it, and one that a user typed.
struct StoredTag {
  const char* name;
  std::u16string text;  // Cut or padded to the field.
  // Whether the question could hold the text: if so it is shown and kept, otherwise the default
  // takes its place.
  bool sound;
};
class StoredTags : public SetupTest, public testing::WithParamInterface<StoredTag> {};

TEST_P(StoredTags, AreShownAndSavedOnlyWhenTheQuestionCouldHoldThem) {
  board::PlatformSettings stored = board::kPlatform;
  // Clears the rest of the default tag first, so that a text shorter than the field is followed by
  // zeros.
  std::ranges::fill(stored.asset_tag, u'\0');
  std::ranges::copy(GetParam().text.substr(0, std::size(stored.asset_tag)), stored.asset_tag);
  machine.SetVariable(board::kPlatformSettingsVariable, AsBytes(stored));
  machine.EnterSetup();
  const std::u16string shown = GetParam().sound ? std::u16string(TextIn(AsBytes(stored.asset_tag))) : u"";
  EXPECT_EQ(machine.ValueOf(u"Asset Tag"), shown);

  machine.Press(Key::kF10);
  const bool listed = std::ranges::any_of(
      CollectChangeLog(), [](std::u16string_view line) { return line.starts_with(u"Asset Tag ["); });
  // A sound tag equals what is stored and gives no line. An unsound one has been replaced by the
  // default, and the list must say so although nobody edited it.
  EXPECT_EQ(listed, !GetParam().sound);
  machine.Click(u"Ok");
  ASSERT_TRUE(machine.WasReset());
  const auto saved =
      *ReadAt<board::PlatformSettings>(machine.Variable(board::kPlatformSettingsVariable.name));
  // The whole field is compared, so a sound tag has to survive the save with its padding, or
  // without a terminator when it fills the field.
  const auto& expected = GetParam().sound ? stored.asset_tag : board::kPlatform.asset_tag;
  EXPECT_TRUE(std::ranges::equal(saved.asset_tag, expected));
}

// Surrogates are refused only when alone: the last character of Sound is stored as a pair of them.
// In LoneSurrogate the space also ends the escape, as a 7 directly after \xD83D would be read as
// one more hexadecimal digit.
INSTANTIATE_TEST_SUITE_P(, StoredTags,
                         testing::Values(StoredTag{"Erased", std::u16string(24, u'\xFFFF'), false},
                                         StoredTag{"Noncharacter", u"Rack\xFFFF", false},
                                         StoredTag{"LateNoncharacter", u"Rack\xFDD0", false},
                                         StoredTag{"ControlCharacter", u"Rack\t7", false},
                                         StoredTag{"LoneSurrogate", u"Rack\xD83D 7", false},
                                         StoredTag{"Sound", u"Rack 7 \u00E9\U0001F5A5", true},
                                         // An edit stores a text of the greatest length so.
                                         StoredTag{"FullFieldWithoutTerminator", u"ABCDEFGHIJKLMNOPQRSTUVWX",
                                                   true}),
                         [](const testing::TestParamInfo<StoredTag>& info) { return info.param.name; });

struct ExitCase {
  const char16_t* command;
  bool needs_reset;  // Whether the edit is of a setting that does.
  bool saved;
  bool reset;
};
class Leaving : public SetupTest, public testing::WithParamInterface<ExitCase> {};

TEST_P(Leaving, SavesAndResetsAsTheCommandSays) {
  const auto [command, needs_reset, saved, reset] = GetParam();
  // Gives the exits without a reset something to boot, so that setup is really left.
  AddBootOptions({{.description = u"System"}});
  machine.EnterSetup();
  machine.Choose(u"Fast Boot", u"Disabled");
  if (needs_reset) machine.Choose(u"Power Saving", u"Enabled");
  machine.Open(command);
  machine.Press(Key::kEnter);
  // Fast Boot starts as 1 and the edit makes it 0, so the stored byte is 0 exactly when the
  // command saved.
  EXPECT_EQ(Stored(SetupByte::kFastBoot), !saved);
  EXPECT_EQ(machine.WasReset(), reset);
  EXPECT_HIDES(command);
}

// Save and Exit resets only when an edit asks for it. Discard and Exit does not, even with such an
// edit, since the edit is dropped. Discard and Restart resets without one.
INSTANTIATE_TEST_SUITE_P(, Leaving,
                         testing::Values(ExitCase{u"Save and Exit", false, true, false},
                                         ExitCase{u"Save and Exit", true, true, true},
                                         ExitCase{u"Discard and Exit", true, false, false},
                                         ExitCase{u"Discard and Restart", false, false, true}));

TEST_F(Saving, DefaultsPreviousValuesAndUserDefaultsShowAtOnce) {
  machine.EnterSetup();
  // The commands are on another page, so the row is selected again to read its value.
  const auto run = [this](std::u16string_view command) {
    machine.Open(command);
    machine.Press(Key::kEnter);
    machine.Select(u"Fast Boot");
  };
  machine.Choose(u"Fast Boot", u"Disabled");
  // Disabled is now both the stored value and the user's default, while the built-in default is
  // still Enabled. The steps below tell the three sources apart.
  run(u"Save Changes");
  run(u"Save as My Defaults");
  Confirm(Key::kF5);
  EXPECT_EQ(machine.ValueOf(u"Fast Boot"), u"Enabled");
  Confirm(Key::kF2);
  EXPECT_EQ(machine.ValueOf(u"Fast Boot"), u"Disabled");
  // Goes back to Enabled first, so that the Disabled after the next command can only come from the
  // user's defaults.
  Confirm(Key::kF5);
  run(u"Load My Defaults");
  EXPECT_EQ(machine.ValueOf(u"Fast Boot"), u"Disabled");
}

TEST_F(Saving, ABootThatNeedsAResetAsksToSaveAndAFailedOneIsReported) {
  AddBootOptions({{.description = u"Missing System"}});
  machine.EnterSetup();
  const std::u16string_view boots[] = {u"Launch EFI Shell", u"Missing System"};
  // Neither target can be started here. Without an edit that needs a reset, setup tries at once
  // and reports the failure, and Enter returns to a setup that can try the next one.
  for (const std::u16string_view boot : boots) {
    machine.Open(boot);
    EXPECT_SHOWS(u"WARNING") << ToUtf8(boot);
    machine.Press(Key::kEnter);
    EXPECT_HIDES(u"WARNING");
  }
  // This edit takes effect only after a reset, so the question has to come before any attempt to
  // boot. Escape declines it, and the edit is still pending for the second round.
  machine.Choose(u"Power Saving", u"Enabled");
  for (const std::u16string_view boot : boots) {
    machine.Open(boot);
    EXPECT_SHOWS(u"Save configuration and reset?") << ToUtf8(boot);
    machine.Press(Key::kEscape);
  }
}

// 0xFFFF and 9 have no row, so they stay second and fourth. The rows' order 3, 1, 2 fills the
// first, third and fifth places, in turn.
TEST(BootOrderEdit, EntriesWithoutARowKeepTheirPlaces) {
  const std::vector<uint16_t> order{1, 0xFFFF, 2, 9, 3};
  EXPECT_EQ(MergeBootOrder(order, std::vector<uint16_t>{3, 1, 2}),
            (std::vector<uint16_t>{3, 0xFFFF, 1, 9, 2}));
}

struct TileCase {
  // Tile numbers from left to right. A sound order holds each of 5 to 9 once.
  std::vector<uint16_t> stored;
  std::vector<uint16_t> shown;
};
class StartPage : public SetupTest, public testing::WithParamInterface<TileCase> {};

TEST_P(StartPage, ShowsTheStoredOrderWhenItIsSoundAndLeadsBackIntoSetup) {
  machine.SetVariable(kStartPageOrderVariable, ElementBytes(GetParam().stored));
  machine.EnterSetup();
  machine.Open(u"Go to the Start Page");
  machine.Press(Key::kEnter);
  // Tile 5 is Setup. The expected orders run straight up or straight down, so it stands left of
  // Shell exactly when it comes first.
  EXPECT_EQ(FindShownText(u"Setup").value().area.left < FindShownText(u"Shell").value().area.left,
            GetParam().shown[0] == 5);
  machine.Click(u"Setup");
  EXPECT_EQ(machine.FocusedText(), u"System Language");
  // The save writes the order that was shown, so an unsound record is replaced by the default
  // order, and a sound one is stored unchanged.
  Confirm(Key::kF10);
  EXPECT_EQ(ReadArray<uint16_t>(machine.Variable(u"FPLayoutOrder")), GetParam().shown);
}

// The second order has a 2 where the 8 should be, and the third is too short. Both give the
// default order as a whole, with no attempt to keep the usable part.
INSTANTIATE_TEST_SUITE_P(, StartPage,
                         testing::Values(TileCase{{9, 8, 7, 6, 5}, {9, 8, 7, 6, 5}},
                                         TileCase{{9, 2, 7, 6, 5}, {5, 6, 7, 8, 9}},
                                         TileCase{{9, 8}, {5, 6, 7, 8, 9}}));

TEST_F(Saving, ADraggedTileKeepsItsPlace) {
  machine.EnterSetup();
  machine.Open(u"Go to the Start Page");
  machine.Press(Key::kEnter);
  const Point from = CentreOf(FindShownText(u"Setup").value().area);
  machine.MoveTo(from);
  machine.tablet.Press();
  // Moves with the button held, in five steps from 20 to 180 to the right. That carries Setup past
  // one neighbour, so 5, 6 becomes 6, 5 and the other tiles stay.
  for (int distance = 20; distance <= 180; distance += 40) machine.MoveTo(from + Point{distance, 0});
  machine.tablet.Release();
  // Gives the tiles time to come to rest, so that the click below meets Setup at its new place.
  machine.Wait(1s);
  machine.Click(u"Setup");
  Confirm(Key::kF10);
  EXPECT_EQ(ReadArray<uint16_t>(machine.Variable(u"FPLayoutOrder")), (std::vector<uint16_t>{6, 5, 7, 8, 9}));
}

}  // namespace
}  // namespace foyer::sim
