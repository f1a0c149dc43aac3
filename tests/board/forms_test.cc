// The board's forms, and the profiles that it makes through the setup interface.
#include <map>

#include "board/forms/settings_profile.h"
#include "board/forms/variable_list.h"
#include "engine/boot/setup_interface.h"
#include "engine/core/engine.h"
#include "engine/data/setup_database.h"
#include "engine/forms/expressions/conditions.h"
#include "engine/forms/hii_strings.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "tests/sim/board_settings.h"
#include "tests/sim/paths.h"
#include "tools/common/tool.h"
#include "tools/database/database_writer.h"

namespace foyer::sim {
namespace {

namespace text = board::text;

TEST(BoardForms, TheDatabaseSaysWhatTheFormsThemselvesSay) {
  const Bytes section = tools::ReadFile(BuildPath("generated/setup_database.bin"));
  const SetupDataBlob built = *SetupDataBlob::Parse(ByteSpan(section).subspan(sizeof(Guid)));
  SetupDataBlob outdated = built;
  ++outdated.package_lengths[0];  // Makes the engine walk the forms instead.
  Machine machine;
  machine.ReplaceDatabase(tools::BuildDatabaseSection(outdated));
  OpenSettings(machine);

  std::map<size_t, SharedControl> walked;
  for (const SharedControl& control : AllControls())
    walked[(control->opcode ? control->opcode : control->condition).offset()] = control;
  for (const DatabasePage& page : std::span(built.pages).subspan(1)) {
    for (const ControlDescription& control : page.controls) {
      SCOPED_TRACE(control.prompt);
      const SharedControl& twin =
          walked[control.opcode_offset.value_or(control.condition_offset.value_or(0))];
      ASSERT_TRUE(twin);
      EXPECT_EQ(twin->kind, control.kind);
      EXPECT_EQ(twin->question_id, control.question_id);
      EXPECT_EQ(twin->condition ? twin->condition.offset() : 0, control.condition_offset.value_or(0));
      EXPECT_EQ(GetPageRecord(twin->page)->form_id, page.form_id);
      if (control.value_size) EXPECT_EQ(twin->variable, control.variable);
      if (!twin->standard_default.empty()) EXPECT_EQ(twin->standard_default, control.standard_default);
    }
  }
}

TEST(BoardForms, RowsFollowTheSettingsTheyDependOn) {
  Machine machine;
  OpenSettings(machine);
  const auto state = [](StringId row) { return EvaluateControlConditions(Setting(row)); };
  EXPECT_EQ(state(text::kBaseClock), ConditionResult::kSuppressed);
  EXPECT_EQ(state(text::kCpuRatio), ConditionResult::kGrayedOut);
  EXPECT_EQ(state(text::kDriverOptions), ConditionResult::kSuppressed);
  Change(text::kTuningMode, true);
  EXPECT_EQ(state(text::kBaseClock), ConditionResult::kNone);
  EXPECT_EQ(state(text::kCpuRatio), ConditionResult::kNone);
}

TEST(BoardForms, AVariableOfAnOlderFirmwareKeepsItsValuesAndGainsTheNewOnes) {
  Machine machine;
  machine.SetVariable(kOcSettingsVariable, AsBytes<uint16_t>(3200));
  OpenSettings(machine);
  EXPECT_EQ(ValueOf(text::kMemorySpeed), 3200u);
  EXPECT_EQ(ValueOf(text::kPeakPower), board::kTuning.peak_watts);
}

TEST(BoardForms, AProfileIsLoadedWholeOrNotAtAll) {
  Machine machine;
  OpenSettings(machine);
  InstallSetupInterface();
  Change(text::kPeakPower, 111);
  uint64_t size = 0;
  void* buffer = nullptr;
  board::HandleProfile(ProfileMode::kSave, &size, &buffer);
  const Bytes file(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size);
  const auto load = [&](Bytes bytes) {
    return board::HandleProfile(ProfileMode::kLoad, &(size = bytes.size()), &(buffer = bytes.data()));
  };

  LocateProtocol<SetupInterfaceProtocol>()->LoadDefaults();
  Bytes damaged = file;
  damaged[20] ^= 1;
  EXPECT_EQ(load(damaged), ProfileResult::kDamaged);
  EXPECT_EQ(ValueOf(text::kPeakPower), board::kTuning.peak_watts);
  EXPECT_EQ(load(file), ProfileResult::kLoaded);
  EXPECT_EQ(ValueOf(text::kPeakPower), 111u);

  // The interface outlives the cache.
  EXPECT_EQ(EngineCleanup(Status::kSuccess), Status::kSuccess);
  EXPECT_EQ(load(file), ProfileResult::kFailed);
  SetupCacheView view{};
  EXPECT_EQ(LocateProtocol<SetupInterfaceProtocol>()->GetCache(&view), Status::kSuccess);
  EXPECT_EQ(view.cache, nullptr);
}

class Profiles : public testing::Test {
 protected:
  Profiles() {
    OpenSettings(machine);
    InstallSetupInterface();
  }

  static Bytes Save() {
    uint64_t size = 0;
    void* buffer = nullptr;
    board::HandleProfile(ProfileMode::kSave, &size, &buffer);
    return {static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + size};
  }

  static ProfileResult Load(Bytes file) {
    uint64_t size = file.size();
    void* buffer = file.data();
    return board::HandleProfile(ProfileMode::kLoad, &size, &buffer);
  }

  // A file as the firmware wrote it before profiles held Wait for a Key and the logo: the same
  // header but for its signature, and the five variables that came first.
  static Bytes AsFirstForm(Bytes file) {
    constexpr uint32_t kFirstSignature = 0x46525046;
    constexpr size_t kLaterVariables = sizeof board::kPostTimeoutSeconds + sizeof board::kPasswords.logo;
    file.resize(file.size() - sizeof(uint32_t) - kLaterVariables);
    std::ranges::copy(AsBytes(kFirstSignature), file.begin());
    uint32_t crc = 0;
    EXPECT_EQ(Boot().CalculateCrc32(file.data(), file.size(), &crc), Status::kSuccess);
    file.append_range(AsBytes(crc));
    return file;
  }

  Machine machine;
};

// Each variable of the board's own that a question of its pages edits, and that outlives a restart.
std::vector<const VariableDefinition*> SettingsOnTheBoardsPages() {
  std::vector<const VariableDefinition*> variables;
  for (const SharedControl& control : AllControls()) {
    const auto defined =
        std::ranges::find(board::BoardVariables(), control->variable, &VariableDefinition::index);
    if (defined == board::BoardVariables().end() || defined->source != VariableDefinition::Source::kBoard ||
        defined->flags.never_written || !(defined->attributes & uefi::kVariableNonVolatile))
      continue;
    if (!std::ranges::contains(variables, &*defined)) variables.push_back(&*defined);
  }
  return variables;
}

TEST_F(Profiles, AProfileCarriesEverySettingButThePasswordsAndSecureBoot) {
  Change(text::kKeyWait, 20);
  Change(text::kPeakPower, 111);
  const Bytes file = Save();

  std::vector<std::pair<const VariableDefinition*, Bytes>> expected;
  for (const VariableDefinition* variable : SettingsOnTheBoardsPages()) {
    const MutableByteSpan live = *SetupIfFindVariable(variable->id);
    Bytes& value = expected.emplace_back(variable, Bytes(live.begin(), live.end())).second;
    for (uint8_t& byte : live) byte = ~byte;
    if (variable->index == VariableIndex::kPasswords) {
      for (uint8_t& byte : std::span(value).first(offsetof(board::PasswordSettings, logo))) byte = ~byte;
    }
    if (std::u16string_view(variable->id.name) == kSecureBootSetupVariable.name) {
      for (uint8_t& byte : value) byte = ~byte;  // Only the administrator turns it off.
    }
  }
  ASSERT_GE(expected.size(), 8u);

  EXPECT_EQ(Load(file), ProfileResult::kLoaded);
  for (const auto& [variable, value] : expected) {
    const MutableByteSpan live = *SetupIfFindVariable(variable->id);
    EXPECT_EQ(Bytes(live.begin(), live.end()), value) << ToUtf8(variable->id.name);
  }
  EXPECT_EQ(ValueOf(text::kKeyWait), 20u);
}

TEST_F(Profiles, AProfileOfTheEarlierFormStillLoads) {
  Change(text::kKeyWait, 20);
  Change(text::kPeakPower, 111);
  const Bytes earlier = AsFirstForm(Save());
  Change(text::kKeyWait, 30);
  Change(text::kPeakPower, 50);

  EXPECT_EQ(Load(earlier), ProfileResult::kLoaded);
  EXPECT_EQ(ValueOf(text::kPeakPower), 111u);
  EXPECT_EQ(ValueOf(text::kKeyWait), 30u);  // Which it does not hold.
  Bytes damaged = earlier;
  damaged.pop_back();
  EXPECT_EQ(Load(damaged), ProfileResult::kDamaged);
}

}  // namespace
}  // namespace foyer::sim
