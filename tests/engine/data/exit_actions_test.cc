/*
 * Checks how edited settings reach storage or are thrown away: by a save, a discard, loading
 * defaults, or restoring the user's own defaults. The tests store variables first, then open the
 * settings, which fills the live cache; after that edits change the cache, and only a save is
 * expected to carry them to the stored variables. Boot options take the same route, with their
 * order edited in the cache and their active flags brought into line by the save.
 */
#include "engine/data/exit_actions.h"

#include "board/forms/variable_list.h"
#include "engine/data/option_lists.h"
#include "engine/data/user_defaults.h"
#include "engine/forms/hii_strings.h"
#include "engine/post/post_manager.h"
#include "platform/setup/default_variables.h"
#include "platform/support/byte_writer.h"
#include "platform/support/event.h"
#include "platform/support/text.h"
#include "tests/sim/board_settings.h"
#include "tests/sim/runtime_services.h"
#include "tools/forms/nvar_image.h"

namespace foyer::sim {
namespace {

namespace text = board::text;
using Order = std::vector<uint16_t>;

// Stands in a place of the boot order that holds no option. The tests number their options from 0,
// so none collides with it.
constexpr uint16_t kDisabled = 0xFFFF;
// Kept outside the fixture because the message box function below is a lambda without captures. It
// holds its text until the next box.
std::u16string shown_message;

class ExitActions : public testing::Test {
 protected:
  ExitActions() {
    // Replaces the message box with one that records its text and returns at once, so a refused
    // save does not wait for a key. The chosen button is left unwritten.
    PostManager.ShowMessageBox = [](const char16_t*, const char16_t* message, MessageBoxType, uint8_t*)
                                     EFIAPI {
                                       shown_message = message;
                                       return Status::kSuccess;
                                     };
  }

  // Numbers the options from 0 and uses each variable's name as the description too, which is why
  // lists of options show texts such as Boot0000. No boot order is stored, and the options have to
  // be added before the settings are opened.
  void AddBootOptions(std::initializer_list<uint32_t> attributes) {
    uint16_t number = 0;
    for (const uint32_t each : attributes) {
      const std::u16string name = OptionVariableName(OptionKind::kBoot, number++);
      const LoadOption option = LoadOption::Make(each, name, DevicePath().Append(uefi::PciNode{}));
      machine.SetVariable(GlobalVariable(name.c_str()), option.Serialize());
    }
  }

  // Changes one place of the order in the cache only; the stored order stays as it is until a
  // save.
  void ChoosePlace(size_t place, uint16_t option) {
    EXPECT_EQ(VarCacheWrite(VariableIndex::kBootOrder, place * sizeof option, AsBytes(option)),
              Status::kSuccess);
  }
  Order CachedOrder() { return ReadArray<uint16_t>(LiveCache->Value(VariableIndex::kBootOrder)); }
  Order StoredOrder() { return ReadArray<uint16_t>(machine.Variable(u"BootOrder")); }
  // The active flag is in the lowest byte of the attributes, which is the first byte stored. A
  // missing option makes the access throw and so fails the test.
  bool IsActive(std::u16string_view option) { return machine.Variable(option).at(0) & LoadOption::kActive; }

  Machine machine;
};

TEST_F(ExitActions, OnlyASaveReachesStorageAndADiscardGoesBackToIt) {
  OpenSettings(machine);
  // A copy of the whole store, so that a write to any variable before the save would be noticed.
  const auto untouched = Nvram;
  Change(text::kFastBoot, false);
  Change(text::kPeakPower, 120);  // In a routed variable.
  EXPECT_EQ(Nvram, untouched);

  // Set by hand to see that the save passes it on as a stored reset request. The discard further
  // down clears it again.
  SetupResetFlag = true;
  EXPECT_TRUE(SaveChangesWithoutPrompt());
  EXPECT_EQ(machine.Variable(u"Setup").at(std::to_underlying(SetupByte::kFastBoot)), 0);
  EXPECT_EQ(ReadVariable<board::TuningSettings>(kOcSettingsVariable)->peak_watts, 120);
  EXPECT_EQ(machine.Variable(u"ResetRequest"), (Bytes{1, 0}));

  Change(text::kPeakPower, 200);
  // The language is the exception: its variable changes at once, before any save, so the discard
  // has to write the old one back.
  Change(text::kLanguage, 1);
  EXPECT_NE(AsciiIn(machine.Variable(u"PlatformLang")), "en-US");
  LoadPreviousValues();
  EXPECT_EQ(ValueOf(text::kPeakPower), 120u);
  EXPECT_EQ(AsciiIn(machine.Variable(u"PlatformLang")), "en-US");
  EXPECT_FALSE(SetupResetFlag);
}

// A sustained limit of 150 is above the peak limit, so nothing at all is stored, not even the
// unrelated fast boot edit. Once the peak is 150 as well the save goes through, since equal limits
// are allowed.
TEST_F(ExitActions, ANoSubmitConditionRefusesTheSaveAndKeepsTheEdits) {
  OpenSettings(machine);
  const auto untouched = Nvram;
  Change(text::kFastBoot, false);
  Change(text::kSustainedPower, 150);
  EXPECT_FALSE(SaveChangesWithoutPrompt());
  EXPECT_EQ(ToUtf8(shown_message), "The sustained power limit must not exceed the peak limit.");
  EXPECT_EQ(Nvram, untouched);
  EXPECT_EQ(ValueOf(text::kSustainedPower), 150u);

  Change(text::kPeakPower, 150);
  EXPECT_TRUE(SaveChangesWithoutPrompt());
}

TEST_F(ExitActions, DefaultsResetEverySettingButThePasswords) {
  constexpr size_t kAdministrator = offsetof(board::PasswordSettings, administrator);
  Bytes passwords(sizeof(board::PasswordSettings));
  passwords[kAdministrator] = 0x5A;
  machine.SetVariable(kPasswordVariable, passwords);
  // A stored value of zeros starts fast boot at 0, so that the 1 seen later can only come from the
  // defaults.
  machine.SetVariable(kSetupVariable, Bytes(kSetupVariableSize));
  OpenSettings(machine);
  EXPECT_EQ(ValueOf(text::kFastBoot), 0u);
  Change(text::kCoreVoltageOffset, 50);
  // The password now differs between storage, 0x5A, and the cache, 0x77. Loading defaults must
  // keep the cached one, while the default set still holds the stored one.
  passwords[kAdministrator] = 0x77;
  EXPECT_EQ(VarCacheWrite(VariableIndex::kPasswords, 0, passwords), Status::kSuccess);

  LoadDefaults(*StandardDefaults);
  EXPECT_EQ(ValueOf(text::kFastBoot), 1u);
  EXPECT_EQ(ValueOf(text::kCoreVoltageOffset), 0u);
  // The last byte is the only one in the passwords that loading defaults changes.
  passwords.back() = 1;
  EXPECT_EQ(Bytes(std::from_range, LiveCache->Value(VariableIndex::kPasswords)), passwords);
  EXPECT_EQ(StandardDefaults->Value(VariableIndex::kPasswords)[kAdministrator], 0x5A);
  EXPECT_TRUE(SetupResetFlag);
}

TEST_F(ExitActions, AFactoryImageOverridesTheFormsUnlessItIsDamaged) {
  constexpr uint16_t kSeconds = 33;
  const VariableDefinition timeout[] = {
      {VariableIndex::kPostTimeout, board::kPostTimeoutVariable, AsBytes(kSeconds)}};
  Bytes image = tools::BuildDefaultsImage(timeout);
  OpenSettings(machine);
  // The first pass stores the whole image and gets its 33 seconds. The second stores it one byte
  // short, and the forms' own default applies instead.
  for (const uint64_t expected : {kSeconds, board::kPostTimeoutSeconds}) {
    machine.SetVariable(kStdDefaultsVariable, image);
    EXPECT_EQ(LoadDefaultSets(), Status::kSuccess);
    LoadDefaults(*StandardDefaults);
    EXPECT_EQ(ValueOf(text::kKeyWait), expected);
    image.pop_back();
  }
}

// Values that a later firmware with wider ranges stores, and what each door makes of them: a question's
// default where it takes that, else the nearest value that it takes.
struct WiderValue {
  // The string that labels the question, by which its setting is found.
  StringId row;
  uint64_t stored;
  // What a factory image's value becomes. For a question with options it equals the default, as
  // options have no nearest value.
  uint64_t nearest;
  uint64_t by_default;
};
// For the two values off their steps, 1203 is closer to 1205 than to 1200, and -197 is closer to
// -195 than to -200. Negative offsets are written as the 16-bit patterns that the field holds.
constexpr WiderValue kWiderValues[] = {
    {text::kSustainedPower, 30, 35, board::kTuning.sustained_watts},     // Below its range.
    {text::kPeakPower, 255, 250, board::kTuning.peak_watts},             // Above it.
    {text::kFixedCoreVoltage, 1203, 1205, board::kTuning.core_voltage},  // Off its steps.
    {text::kCoreVoltageOffset, uint16_t(-197), uint16_t(-195), 0},       // Signed, off its steps.
    {text::kMemorySpeed, 3333, board::kTuning.memory_speed, board::kTuning.memory_speed},  // No option's.
    {text::kSocVoltage, 1050, 1050, 1050},                                                 // Taken.
};

// Puts all the values into the cache without saving them, so each test can carry them through a
// different source of defaults.
class WiderValues : public ExitActions {
 protected:
  WiderValues() {
    OpenSettings(machine);
    for (const WiderValue& value : kWiderValues) Change(value.row, value.stored);
  }

  // The pointer to a member selects which column of the table the current settings are compared
  // with.
  static void Expect(uint64_t WiderValue::* expected) {
    for (const WiderValue& value : kWiderValues)
      EXPECT_EQ(ValueOf(value.row), value.*expected) << "string " << value.row;
  }
};

TEST_F(WiderValues, AFactoryImageGivesTheNearestValuesThatTheQuestionsTake) {
  // The image takes its bytes from the live cache, so it has to be built before the defaults are
  // loaded over them.
  const VariableDefinition tuning[] = {
      {board::kTuningIndex, kOcSettingsVariable, LiveCache->Value(board::kTuningIndex)}};
  machine.SetVariable(kStdDefaultsVariable, tools::BuildDefaultsImage(tuning));
  EXPECT_EQ(LoadDefaultSets(), Status::kSuccess);
  LoadDefaults(*StandardDefaults);
  Expect(&WiderValue::nearest);
}

TEST_F(WiderValues, UserDefaultsGiveTheQuestionsDefaults) {
  // The snapshot records the values as they are. Going back to the stored settings first ensures
  // that what is checked afterwards was put there by the restore.
  ASSERT_EQ(SaveVarSnapshot(), Status::kSuccess);
  LoadPreviousValues();
  RestoreVarSnapshot();
  Expect(&WiderValue::by_default);
}

TEST_F(ExitActions, ADisabledOptionIsStoredAsInactiveBehindTheOthers) {
  AddBootOptions({LoadOption::kActive, LoadOption::kActive, LoadOption::kActive | LoadOption::kHidden});
  OpenSettings(machine);
  int announcements = 0;
  // The event has to stay alive for the whole test, as the count depends on it. Saving an
  // unchanged order announces nothing.
  const Result<Event> watch = Event::OnProtocol(BootOrderChangedGuid, [&] { ++announcements; });
  EXPECT_TRUE(SaveChangesWithoutPrompt());
  EXPECT_EQ(announcements, 0);

  // Option 0 held the first place. The save makes it inactive and moves it behind option 1, while
  // the hidden option stays last. When the order is read back, the place of the inactive option
  // shows the marker again.
  ChoosePlace(0, kDisabled);
  EXPECT_TRUE(SaveChangesWithoutPrompt());
  EXPECT_EQ(announcements, 1);
  EXPECT_EQ(StoredOrder(), (Order{1, 0, 2}));
  EXPECT_FALSE(IsActive(u"Boot0000"));
  EXPECT_TRUE(IsActive(u"Boot0001") && IsActive(u"Boot0002"));
  LoadPreviousValues();
  EXPECT_EQ(CachedOrder(), (Order{1, kDisabled, 2}));

  SetupControlRecord place = Setting(text::kBootPlace);
  FillBootOrderOptions(place);
  std::string offered;
  for (const ControlOption& option : place.filled_options->options)
    offered += ToUtf8(EngineText(option.text)) + ";";
  // The hidden option is not offered, and the choice of disabling the place follows the real ones.
  EXPECT_EQ(offered, "Boot0000;Boot0001;Disabled;");
}

// The default order names just one of the three options, and the save must still store each of
// them once.
TEST_F(ExitActions, AShortDefaultOrderLosesNoOption) {
  AddBootOptions({LoadOption::kActive, LoadOption::kActive, LoadOption::kActive});
  machine.SetVariable(kDefaultBootOrderVariable, AsBytes<uint16_t>(2));
  OpenSettings(machine);
  LoadDefaults(*StandardDefaults);
  ChoosePlace(2, 1);
  EXPECT_TRUE(SaveChangesWithoutPrompt());
  EXPECT_EQ(StoredOrder(), (Order{2, 1, 0}));
}

TEST_F(ExitActions, ADeletionLastsOnlyOnceItIsSaved) {
  AddBootOptions({LoadOption::kActive, LoadOption::kActive});
  OpenSettings(machine);
  DeleteBootOption(0);
  // Going back to the previous values also brings the deleted option back, so the save that
  // follows keeps both.
  LoadPreviousValues();
  EXPECT_TRUE(SaveChangesWithoutPrompt());
  EXPECT_EQ(StoredOrder(), (Order{0, 1}));

  DeleteBootOption(0);
  // Loading defaults does not bring it back: the count stays at 1, and the save removes the
  // variable.
  LoadDefaults(*StandardDefaults);
  EXPECT_EQ(*VarCacheRead<uint16_t>(VariableIndex::kBootOptionCount), 1);
  EXPECT_TRUE(SaveChangesWithoutPrompt());
  EXPECT_EQ(StoredOrder(), Order{1});
  EXPECT_TRUE(machine.Variable(u"Boot0000").empty());
}

TEST_F(ExitActions, UserDefaultsComeBackAsFarAsTheirSnapshotIsSound) {
  OpenSettings(machine);
  Change(text::kKeyWait, 9);
  Change(text::kPeakPower, 99);
  ASSERT_EQ(SaveVarSnapshot(), Status::kSuccess);
  // Puts the given snapshot into storage, resets the settings to their stored values and restores.
  // A setting that the snapshot does not supply therefore shows its stored value and nothing left
  // over from the previous call.
  const auto restore = [&](const Bytes& snapshot) {
    FindVariable(u"UserDefaults")->value = snapshot;
    LoadPreviousValues();
    RestoreVarSnapshot();
    return std::pair<int, int>(ValueOf(text::kKeyWait), ValueOf(text::kPeakPower));
  };
  Bytes snapshot = machine.Variable(u"UserDefaults");
  EXPECT_EQ(restore(snapshot), std::pair(9, 99));
  EXPECT_TRUE(SetupResetFlag);

  // Damages the first eight bytes only. Both settings still come back, so neither depends on the
  // count or on the first entry.
  EXPECT_EQ(WriteAt(snapshot, 0, UINT64_MAX), Status::kSuccess);  // The count, and the first entry's index.
  EXPECT_EQ(restore(snapshot), std::pair(9, 99));
  // The damage adds up: the snapshot is now cut to 1000 bytes as well. The key wait lies before
  // the cut and is restored, while the peak limit is lost and keeps its default.
  snapshot.resize(1000);
  EXPECT_EQ(restore(snapshot), std::pair(9, int{board::kTuning.peak_watts}));
}

}  // namespace
}  // namespace foyer::sim
