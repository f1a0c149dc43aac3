// Drive passwords, at POST and in setup.
#include "engine/security/drive_security_page.h"
#include "platform/support/protocol.h"
#include "tests/frontend/setup_test.h"
#include "tests/sim/firmware.h"
#include "tests/sim/paths.h"
#include "tests/sim/runtime_services.h"
#include "tests/sim/secure_drive.h"
#include "tools/strings/string_source.h"

namespace foyer::sim {
namespace {

class DriveSecurity : public SetupTest {
 protected:
  // Fills the dialog's fields in turn; the last Enter presses Ok.
  void Answer(std::initializer_list<std::u16string_view> fields) {
    for (const std::u16string_view text : fields) machine.Type(std::u16string(text) + u'\r');
    machine.Press(Key::kEnter);
  }

  // The name is the row's whole text, such as "P1:Archive", port included. Tests create their
  // drives before calling this.
  void OpenDrive(std::u16string_view name) {
    machine.EnterSetup();
    machine.Open(u"Security");
    machine.Open(name);
  }
};

TEST_F(DriveSecurity, LockedDrivesAreAskedForInTurnAndPostGoesOn) {
  const std::string longest(32, 'A');
  // Only the first and the third have a password, so the one between must be passed over without a
  // box. The bus type given for the third makes its box read "HDD2:" where the first one's reads
  // "P0:".
  SecureDrive first(u"First", 0, longest), open(u"Open", 1), second(u"Second", 2, "TWO", HddBusType(7));
  IgnoreStatus(machine.StartDriver());
  EXPECT_SHOWS(u"P0:First");
  EXPECT_SHOWS(u"Enter User password:");
  machine.Type(u"wrong\r");
  EXPECT_SHOWS(u"Invalid Password");
  // The first Enter puts away the message. Then 34 small letters are typed for a password of 32
  // capitals: the drive unlocks only if the field stops at 32 characters and the text is turned
  // into capitals.
  machine.Type(u"\r" + std::u16string(34, u'a') + u"\r");
  EXPECT_FALSE(first.locked);

  EXPECT_SHOWS(u"HDD2:Second");
  EXPECT_HIDES(u"First");
  // Three wrong tries, with an Enter after each of the first two to put away its message. The
  // third brings up the final message instead, and the drive stays locked.
  machine.Type(u"1\r\r2\r\r3\r");
  EXPECT_SHOWS(u"Invalid Password. HDD is Locked");
  machine.Press(Key::kEnter);
  EXPECT_TRUE(second.locked);
  // Reported once in the whole run, although three tries failed on this drive and one on the
  // first.
  EXPECT_EQ(std::ranges::count(StatusCodes, 0x03051004u), 1);
  EXPECT_TRUE(machine.Returned());
  EXPECT_HIDES(u"Second");
  EXPECT_TRUE(std::ranges::any_of(machine.display.pixels(), &uefi::BltPixel::blue)) << "the logo is back";
  // The protocol is there even on the drive that stayed locked.
  EXPECT_TRUE(HasProtocol(second.handle(), HddPasswordReadyGuid));
  // The stored password is read up to its terminating zero, so this also checks that a password of
  // full length still has one after it.
  EXPECT_EQ(std::string((*first.drives)[0].password.data()), longest);
}

// Nothing asked for the box, so what was being typed when it came up is not for it. Before, the box took the
// part that came after it was drawn as the drive's password.
TEST_F(DriveSecurity, TheBoxDropsATextTypedAsItComesUpWhole) {
  // The early keys spell the drive's own password. Taken whole they would unlock it, and taken in
  // part they would bring up the error, so a box that still asks and shows no error has dropped
  // them all. Typing the password again then proves that the box does take keys.
  SecureDrive drive(u"Data", 0, "KEY");
  for (const char16_t typed : std::u16string_view(u"ke")) machine.keyboard.Press(Key{typed});
  machine.TypeAtPace(u"y\r", 120ms);
  IgnoreStatus(machine.StartDriver());
  machine.Wait(1s);
  EXPECT_SHOWS(u"Enter User password:");
  EXPECT_HIDES(u"Invalid Password");
  machine.Type(u"key\r");
  EXPECT_FALSE(drive.locked);
}

// "IDESecDev" as something else stored it before this boot.
struct StoredDriveRecord {
  const char* name;
  Bytes value;
  uint32_t attributes;

  // GoogleTest prints a parameter through this, so a failure names the record instead of dumping
  // its bytes.
  friend void PrintTo(const StoredDriveRecord& record, std::ostream* out) { *out << record.name; }
};

// A record of full size in which only the count is set.
Bytes DriveCount(uint16_t count) {
  return Bytes(std::from_range, AsBytes(DriveSecurityData{.drive_count = count}));
}

constexpr uint32_t kAsAnOsStoresIt = uefi::kVariableDefaultAttributes;
constexpr uint32_t kSigned = uefi::kVariableDefaultAttributes | uefi::kVariableTimeBasedAuthenticated;

class StoredDriveTable : public DriveSecurity, public testing::WithParamInterface<StoredDriveRecord> {
 protected:
  // Runs before the test body, so the record is already stored when the test enters setup.
  void SetUp() override { machine.SetVariable(kIdeSecDevVariable, GetParam().value, GetParam().attributes); }

  const StoredVariable* Stored() const {
    return FindVariable(kIdeSecDevVariable.name, &kIdeSecDevVariable.vendor);
  }

  // This boot's own, for boot services alone.
  void ExpectPublished(uint16_t count) const {
    // The assertion leaves this function when the variable is gone, before the lines below would
    // dereference null.
    ASSERT_TRUE(Stored());
    // An exact match, so neither the non-volatile nor the runtime attribute may be left over from
    // the old record. ForBootServices has the right attributes from the start; there only the
    // count, 3 before and 1 or 0 after, shows that the record was replaced.
    EXPECT_EQ(Stored()->attributes, uefi::kVariableBootService);
    EXPECT_EQ(ReadAt<DriveSecurityData>(Stored()->value).value_or({}).drive_count, count);
  }

  // The Security page's rows that stand for drives, or the last few of them.
  static constexpr size_t kEnough = 5;
  std::vector<std::u16string> DriveRows() {
    machine.Open(u"Security");
    std::vector<std::u16string> rows;
    machine.Press(Key::kEnd);
    // Walks up from the last row to "Secure Boot", which stands above the drives, and puts each
    // row in front to keep the order of the page. The limit ends the walk after five rows, so a
    // list of 65,535 fails quickly.
    for (std::u16string row = machine.FocusedText(); row != u"Secure Boot" && rows.size() < kEnough;
         row = machine.FocusedText()) {
      rows.insert(rows.begin(), row);
      machine.Press(Key::kUp);
    }
    return rows;
  }
};

// Before, such a record was taken as it stood: three rows for drives that do not exist, or 65,535 of them
// after a long wait. A signed one stays, and the page still lists only the drives that are there.
TEST_P(StoredDriveTable, GivesWayToTheDrivesOfThisBoot) {
  SecureDrive drive(u"Only", 0);
  machine.EnterSetup();
  EXPECT_EQ(DriveRows(), std::vector<std::u16string>{u"P0:Only"});
  if (GetParam().attributes != kSigned) ExpectPublished(1);  // A signed one cannot be removed.
}

TEST_P(StoredDriveTable, ListsNoDriveWhereThereIsNone) {
  machine.EnterSetup();
  EXPECT_EQ(DriveRows(), std::vector<std::u16string>{});
  // With no drive present, a record with a count of 0 is still expected; removing the old one is
  // not enough.
  if (GetParam().attributes != kSigned) ExpectPublished(0);
}

// Erased has the full size but every byte is 0xFF, and Short is a single byte, less than the count
// alone takes. The others are well formed and differ in their count or attributes.
INSTANTIATE_TEST_SUITE_P(
    , StoredDriveTable,
    testing::Values(StoredDriveRecord{"ThreeDrives", DriveCount(3), kAsAnOsStoresIt},
                    StoredDriveRecord{"TheLargestCount", DriveCount(0xFFFF), kAsAnOsStoresIt},
                    StoredDriveRecord{"Erased", Bytes(sizeof(DriveSecurityData), 0xFF), kAsAnOsStoresIt},
                    StoredDriveRecord{"Short", Bytes{3}, kAsAnOsStoresIt},
                    StoredDriveRecord{"ForBootServices", DriveCount(3), uefi::kVariableBootService},
                    StoredDriveRecord{"HiddenFromTheSystem", DriveCount(3),
                                      uefi::kVariableNonVolatile | uefi::kVariableBootService},
                    StoredDriveRecord{"Signed", DriveCount(0xFFFF), kSigned}),
    [](const auto& info) { return std::string(info.param.name); });

class DriveSecurityInEveryLanguage : public DriveSecurity,
                                     public testing::WithParamInterface<std::string_view> {
 protected:
  std::u16string Text(std::string_view name) const {
    // Static, so the sources are read once and shared by the tests of all languages.
    static const tools::StringTable table = tools::ReadStringSources(SourcePath("resources/strings"));
    // The place of a language in kLanguages is also the index of its text in each entry. A string
    // without a text for that language makes at() throw, which fails the test.
    const size_t language = std::ranges::find(tools::kLanguages, GetParam()) - std::begin(tools::kLanguages);
    const auto string =
        std::ranges::find_if(table, [&](const auto& entry) { return entry.second.name == name; });
    return string->second.texts.at(language);
  }
};

// On a console that draws only the glyphs that its font has.
TEST_P(DriveSecurityInEveryLanguage, TheBoxAndItsMessagesAreWhole) {
  // Set before the driver starts, so that the box comes up in this language. The value is an ASCII
  // language code with its terminating zero.
  machine.SetVariable(kPlatformLangVariable, ElementBytes(std::string(GetParam()) + '\0'));
  SecureDrive drive(u"First", 0, "KEY");
  IgnoreStatus(machine.StartDriver());
  EXPECT_SHOWS(Text("EnterDrivePassword"));
  machine.Type(u"1\r");
  EXPECT_SHOWS(Text("InvalidPassword"));
  // Puts away the first message, then fails twice more; the third failure brings up the message
  // that the drive stays locked.
  machine.Type(u"\r2\r\r3\r");
  EXPECT_SHOWS(Text("DriveStaysLocked"));
}

INSTANTIATE_TEST_SUITE_P(, DriveSecurityInEveryLanguage, testing::ValuesIn(tools::kLanguages));

TEST_F(DriveSecurity, ALateDriveIsAskedForOnlyUntilTheFirstBoot) {
  AddBootOptions({{.description = u"Missing"}});
  SecureDrive early(u"Early", 0, "X");
  // With no tries left the drive cannot be unlocked in this power cycle, so the message to power
  // off is expected.
  early.tries_left = 0;
  IgnoreStatus(machine.StartDriver());
  EXPECT_SHOWS(u"Power-off the system and then power it on to unlock the drive");
  machine.Press(Key::kEnter);
  machine.PowerOn();

  // Optional, so that each drive can be created at its own moment after power-on.
  std::optional<SecureDrive> late, too_late;
  machine.Run([&] { late.emplace(u"Late", 1, "Y"); });
  EXPECT_SHOWS(u"P1:Late");
  machine.Type(u"y\r");
  ASSERT_TRUE(machine.WaitUntil([&] { return early.frozen && late->frozen; }));
  // This drive arrives only after the other two have been frozen. It is no longer asked for, yet
  // it still counts as the third.
  EXPECT_TRUE(machine.Run([&] { too_late.emplace(u"Too Late", 2, "Z"); }));
  EXPECT_EQ(*too_late->drive_count, 3u);
}

TEST_F(DriveSecurity, APasswordIsSetAndClearedInSetupAndStoredNowhere) {
  // The drives on either side would reveal a password that went to the wrong one.
  SecureDrive other(u"Other", 0), drive(u"Archive", 1), last(u"Last", 2);
  OpenDrive(u"P1:Archive");
  // Refreshes the status for index 2 while the page of drive 1 is open. The page must keep to its
  // own drive: the password has to reach Archive and not Last.
  RefreshHddStatusVariable(2);  // As whatever lists the drives does.
  machine.Open(u"Drive User Password");
  // A drive without a password has two fields, the new one and its repeat. Once one is set, the
  // current password comes first, and leaving the other two empty clears it.
  Answer({u"secret", u"secret"});
  EXPECT_EQ(drive.user_password, "SECRET");
  EXPECT_EQ(other.user_password + last.user_password, "");
  EXPECT_EQ(machine.ValueOf(u"Protected"), u"Yes");

  machine.Open(u"Drive User Password");
  Answer({u"secret", u"", u""});
  EXPECT_EQ(drive.user_password, "");
  EXPECT_EQ(machine.ValueOf(u"Protected"), u"No");

  // Saves before the search, so that it also covers what setup writes on saving.
  Confirm(Key::kF10);
  for (const StoredVariable& variable : Nvram) {
    EXPECT_FALSE(std::ranges::contains_subrange(variable.value, ElementBytes(std::u16string(u"SECRET"))));
  }
}

TEST_F(DriveSecurity, ADriveThatRefusesIsReportedAsAFailure) {
  SecureDrive drive(u"Stubborn", 0);
  drive.refuses_changes = true;
  OpenDrive(u"P0:Stubborn");
  machine.Open(u"Drive User Password");
  // Both entries agree, so the failure can only come from the drive's refusal.
  Answer({u"secret", u"secret"});
  EXPECT_SHOWS(u"Invalid Password");
}

TEST_F(DriveSecurity, TheMasterPasswordOpensADriveThatStayedLocked) {
  SecureDrive drive(u"Forgotten", 0, "LOST");
  drive.master_password = "MASTER";
  IgnoreStatus(machine.StartDriver());
  // Escape gives up on the password and Enter puts away the message that follows, so the drive
  // reaches setup still locked.
  machine.Press(Key::kEscape);
  machine.Press(Key::kEnter);
  machine.PowerOn();
  OpenDrive(u"P0:Forgotten");
  EXPECT_EQ(machine.ValueOf(u"Locked"), u"Yes");
  machine.Open(u"Drive Master Password");
  // The master password stands where the current one is asked for. The two empty fields then clear
  // the user password, so the drive ends up both unlocked and without one.
  Answer({u"master", u"", u""});
  EXPECT_FALSE(drive.locked);
  EXPECT_EQ(drive.user_password, "");
}

}  // namespace
}  // namespace foyer::sim
