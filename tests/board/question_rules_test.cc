// The board applies a stored setting only where one of its questions takes it.
#include "board/forms/question_rules.h"

#include <gtest/gtest.h>

#include "board/forms/variable_list.h"
#include "platform/protocols/hardware_monitor.h"
#include "platform/protocols/system_information.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "tests/sim/machine.h"
#include "tests/sim/paths.h"
#include "tools/common/tool.h"
#include "tools/forms/ifr_builder.h"

namespace foyer::sim {
namespace {

using board::KeepAllowedValues;
using board::TuningSettings;

// What an interrupted write or another program can leave.
Bytes Erased(size_t size) { return Bytes(size, 0xFF); }

// Reads the forms that the build generates for the board, so the ranges and options in the tests
// below are those of its actual questions and change with them.
Bytes BoardPackageList() { return tools::ReadFile(BuildPath("generated/board_forms.hii")); }

// Wraps the built forms as a package list: header, forms, end package. The header's length counts
// all three parts, so it has to grow with anything else that is appended here.
Bytes PackageList(ByteSpan forms) {
  const uefi::PackageHeader end{uefi::Uint24::From(sizeof end), uefi::PackageType::kEnd};
  ByteWriter list;
  list.Write(
      uefi::PackageListHeader{{}, uint32_t(sizeof(uefi::PackageListHeader) + forms.size() + sizeof end)});
  list.Append(forms);
  list.Write(end);
  return list.Finish();
}

// The expected value is copied after three edits that the questions take and before six that they
// refuse. Each refused field must therefore fall back to its own default without dragging its
// neighbours along.
TEST(QuestionRules, AStoredTuningKeepsWhatItsQuestionsTakeAndNothingElse) {
  TuningSettings stored = board::kTuning;
  stored.sustained_watts = 100;
  stored.memory_speed = 3200;
  stored.core_voltage_offset = -100;
  TuningSettings expected = stored;
  stored.peak_watts = 251;     // Above the maximum.
  stored.base_clock_mhz = 95;  // Below the minimum.
  stored.core_voltage = 1203;  // Between two steps.
  stored.cpu_ratio = 27;       // None of the options.
  stored.core_voltage_mode = board::VoltageMode{3};
  stored.boost = 2;

  const Bytes package = BoardPackageList();
  EXPECT_EQ(KeepAllowedValues(package, kOcSettingsVariable, AsBytes(stored), AsBytes(board::kTuning)),
            Bytes(std::from_range, AsBytes(expected)));
  // A value of the right size that holds only 0xFF and one that is cut to ten bytes both come back
  // as the complete defaults.
  for (const Bytes& damaged : {Erased(sizeof stored), Bytes(std::from_range, AsBytes(stored).first(10))}) {
    EXPECT_EQ(KeepAllowedValues(package, kOcSettingsVariable, damaged, AsBytes(board::kTuning)),
              Bytes(std::from_range, AsBytes(board::kTuning)));
  }
}

// The text in the asset tag survives, while the 2 in the checkbox's field gives way to the
// default.
TEST(QuestionRules, ATextIsKeptAndACheckboxTakesOnlyNoOrYes) {
  board::PlatformSettings stored = board::kPlatform;
  std::ranges::copy(u"Rack 7", stored.asset_tag);
  stored.wake_on_lan = 2;
  board::PlatformSettings expected = board::kPlatform;
  std::ranges::copy(stored.asset_tag, expected.asset_tag);
  EXPECT_EQ(KeepAllowedValues(BoardPackageList(), board::kPlatformSettingsVariable, AsBytes(stored),
                              AsBytes(board::kPlatform)),
            Bytes(std::from_range, AsBytes(expected)));
}

// The forms built here put two option lists on byte 0 of one variable, a signed number on byte 1
// and nothing on byte 2. The checkbox sits at offset 2 of a different variable.
TEST(QuestionRules, QuestionsThatShareAFieldEachAllowTheirOwnOptions) {
  constexpr Guid kVendor = "0B5E2C71-8D94-4A36-B1F0-6E3A9C27D458"_guid;
  constexpr VariableName kData{u"Data", kVendor};
  tools::IfrBuilder ifr;
  ifr.FormSet(kVendor, 1).EfiVarstore(1, kVendor, "Data", 3, uefi::kVariableDefaultAttributes);
  ifr.EfiVarstore(2, kVendor, "Other", 3, uefi::kVariableDefaultAttributes).Form(1, 1);
  // The first pass makes question 10 with options 0 and 1, the second question 12 with options 2
  // and 3. Both use byte 0, so that byte takes 0 to 3. Question 9, which the conditions compare,
  // is not in these forms, and no option is lost through them.
  for (const uint64_t first : {0, 2}) {
    ifr.Open(uefi::IfrOp::kSuppressIf).EqIdVal(9, first).OneOf({.id = uint16_t(10 + first), .varstore = 1});
    ifr.Option(1, first).Option(1, first + 1).End().End();
  }
  // The minimum -10 is stored as the byte 246 and is below 20 only when read as signed. Steps
  // count from the minimum: -5 is one step up and is taken, while 12 is 22 above it, which 5 does
  // not divide.
  ifr.Numeric(
      {.id = 20, .varstore = 1, .varstore_info = 1},
      {.minimum = uint8_t(-10), .maximum = 20, .step = 5, .display = uefi::IfrNumeric::kDisplaySigned});
  ifr.End().Checkbox({.id = 21, .varstore = 2, .varstore_info = 2});
  const Bytes package = PackageList(ifr.Finish());

  const struct {
    std::array<uint8_t, 3> stored, kept;
  } cases[] = {
      {{3, uint8_t(-5), 1}, {3, uint8_t(-5), 9}},  // The other variable's checkbox is not this one's.
      {{4, 21, 0}, {1, 2, 9}},
      {{0, uint8_t(-15), 0}, {0, 2, 9}},
      {{2, 12, 0}, {2, 2, 9}},
  };
  // Each byte falls back alone to the defaults 1, 2 and 9. In the second row 4 is no option and 21
  // is above the maximum. The default 2 is itself off the number's steps, so defaults are used as
  // given, without passing the question's own check.
  for (const auto& test : cases) {
    EXPECT_EQ(KeepAllowedValues(package, kData, test.stored, std::array<uint8_t, 3>{1, 2, 9}),
              Bytes(std::from_range, test.kept))
        << int(test.stored[0]) << " " << int(test.stored[1]);
  }
}

TEST(QuestionRules, ATextIsKeptOnlyWhereItsQuestionCouldHoldIt) {
  using namespace std::string_view_literals;
  constexpr Guid kVendor = "5C2A9E13-7B40-4F86-A1D2-3E8B6F04C917"_guid;
  constexpr VariableName kData{u"Data", kVendor};
  constexpr size_t kCharacters = 4;
  tools::IfrBuilder ifr;
  ifr.FormSet(kVendor, 1).EfiVarstore(1, kVendor, "Data", 2 * kCharacters, uefi::kVariableDefaultAttributes);
  // The question takes two to four characters and its field has room for exactly four.
  ifr.Form(1, 1).Open(uefi::IfrOp::kString, uefi::IfrString{{.id = 10, .varstore = 1}, 2, kCharacters, 0});
  const Bytes package = PackageList(ifr.Finish());
  // The literal suffix keeps the trailing nulls in the view, so that it covers all four characters
  // of the field.
  const std::u16string_view defaults = u"ab\0\0"sv;

  // The refused rows are a text of one character, which is under the minimum, an erased field, a
  // control character and a low surrogate with no partner. The last is written as two literals
  // because the letters a and b would otherwise be read as more digits of the escape.
  const struct {
    std::u16string_view stored;
    bool kept;
  } cases[] = {
      {u"abc\0"sv, true},
      {u"abcd"sv, true},  // As an edit of the greatest length stores it, with no room for a terminator.
      {u"a\0\0\0"sv, false},
      {u"\xFFFF\xFFFF\xFFFF\xFFFF"sv, false},
      {u"a\tb\0"sv, false},
      {u"\xDC00"
       u"ab\0"sv,
       false},
  };
  for (const auto& test : cases) {
    const std::u16string_view kept = test.kept ? test.stored : defaults;
    EXPECT_EQ(KeepAllowedValues(package, kData, ElementBytes(test.stored), ElementBytes(defaults)),
              Bytes(std::from_range, ElementBytes(kept)))
        << ToUtf8(test.stored);
  }
}

// The readers share one interface and differ only in the GUID they are installed under. The status
// is not looked at: a reader that fails without writing leaves 0, which no expectation below
// accepts.
uint64_t Millivolts(const Guid& supply) {
  uint64_t millivolts = 0;
  LocateProtocol<VoltageReaderProtocol>(supply)->Get(&millivolts);
  return millivolts;
}

// The erased variables have to be in place before the board starts. What it then publishes must
// follow the default tuning and not readings worked out from fields full of 0xFF.
TEST(QuestionRules, TheBoardModelsTheDefaultsInPlaceOfErasedSettings) {
  Machine machine;
  machine.SetVariable(kOcSettingsVariable, Erased(sizeof(TuningSettings)));
  machine.SetVariable(kFanSettingsVariable, Erased(sizeof(FanSettings)));
  machine.SetVariable(board::kPlatformSettingsVariable, Erased(sizeof(board::PlatformSettings)));
  machine.StartBoard();

  const auto* values = LocateProtocol<PlatformValueProtocol>();
  ASSERT_TRUE(values);
  EXPECT_EQ(values->processor_mhz, 3600u);
  EXPECT_EQ(values->memory_mhz, 2400u);
  EXPECT_EQ(Millivolts(kCoreVoltageReaderGuid), 1200u);
  EXPECT_EQ(Millivolts(PlatformValueReaderProtocol::kGuid), 1200u);
  EXPECT_EQ(Millivolts(kSocVoltageReaderGuid), 1000u);
  EXPECT_LT(LocateProtocol<HwMonitorReadProtocol>()->ReadTemperature(Sensor::kCpuTemperature), 700u);
  EXPECT_GT(LocateProtocol<HwMonitorReadProtocol>()->ReadFanSpeed(Sensor::kCpuFan), 0u);
}

}  // namespace
}  // namespace foyer::sim
