#include <random>

#include "engine/forms/browser/callbacks.h"
#include "engine/forms/browser/page_values.h"
#include "engine/forms/expressions/conditions.h"
#include "engine/forms/ifr/forms_package.h"
#include "engine/forms/parser/package_changes.h"
#include "tests/engine/forms/forms_fixture.h"

namespace foyer {
namespace {

using enum uefi::IfrOp;
using Parser = FormsTest;

TEST_F(Parser, ReadsKindsFlagsAndDefaults) {
  driver.buffers[u"Data"] = Bytes(32);
  IfrBuilder ifr = BeginForm();
  ifr.OneOf(At(1, 0), 2).Option(0, 3, 2, uefi::IfrOneOfOption::kDefault);
  ifr.Option(0, 5, 1, uefi::IfrOneOfOption::kManufacturingDefault).End();
  ifr.Numeric(At(2, 2, uefi::IfrQuestion::kResetRequired),
              {.width = 4, .minimum = 2, .maximum = 70000, .step = 9});
  ifr.Default(7, 1).Default(8, 1, 1).Add(kLocked).Add(kRefresh, uefi::IfrRefresh{.seconds = 60}).End();
  ifr.Checkbox(At(3, 6), uefi::IfrCheckbox::kDefault);
  ifr.Add(kGuid, uefi::IfrGuid{.guid = "7FDE1BF0-D936-4E50-AEF6-56A16D461CB6"_guid}).End();
  ifr.Open(kString, uefi::IfrString{At(4, 8), 0, 4});
  ifr.Add(kDefault, uefi::IfrDefault{.type = uefi::IfrType::kString}, AsBytes(driver.Text(u"Hi"))).End();
  ifr.Add(kResetButton, uefi::IfrResetButton{{.prompt = 77}, 1}).Add(kModalTag);
  Start(ifr);

  EXPECT_EQ(Question(1)->standard_default, (Bytes{3, 0}));
  EXPECT_EQ(Question(1)->manufacturing_default, (Bytes{5, 0}));
  const SetupControlRecord& number = *Question(2);
  EXPECT_EQ(number.standard_default, (Bytes{7, 0, 0, 0}));
  EXPECT_EQ(number.other_defaults.size(), 2u);
  EXPECT_TRUE(number.flags.read_only && number.flags.reset_required && !number.flags.interactive);
  EXPECT_EQ(number.flags.refresh_interval, 255u);
  EXPECT_EQ(IfrGetMaximum(number.opcode), 70000u);
  EXPECT_EQ(IfrGetStep(number.opcode), 9u);
  EXPECT_EQ(Question(3)->kind, ControlKind::kFormTypeCheckbox);
  EXPECT_EQ(Question(4)->standard_default, StoredText(u"Hi", 8));
  EXPECT_TRUE(IsPageModal(Page(1).index));

  const SetupControlRecord& button = *Page(1).controls[4];
  EXPECT_EQ(button.key(), (ControlKey{Page(1).index, 0, 77}));
  EXPECT_EQ(ApplyPageDefaults(button, 1), Status::kSuccess);
  EXPECT_EQ(Value(2), 8u);
}

TEST_F(Parser, ReferencesGiveParentsWithoutCycles) {
  sim::FormsDriver other(kOtherGuid);
  other.Publish(other.BeginForms(u"Other").Form(1, 0).End().Form(20, 0).Finish());
  IfrBuilder ifr = BeginForm();
  ifr.Ref({.id = 1}, 2).Ref({.id = 2}, 3);
  ifr.Add(kRef, uefi::IfrRef{{.id = 3}, 1, 0, kOtherGuid, driver.Text(u"Nowhere")}).End();
  Bytes with_formset(std::from_range, AsBytes(uefi::FormId{20}));
  with_formset.append_range(Bytes{0, 0});
  with_formset.append_range(AsBytes(kOtherGuid));
  ifr.Form(2, 0).Ref({}, 3).Ref({}, 1).Add(kRef, uefi::IfrQuestion{.id = 4}, with_formset).End();
  ifr.Form(3, 0).End().Form(4, 0).Ref({}, 5).End().Form(5, 0).Ref({}, 4);
  Start(ifr);

  EXPECT_TRUE(Page(1).flags.driver_page && Page(1).flags.not_top_level);
  EXPECT_EQ(Page(2).parent, Page(1).index);
  EXPECT_EQ(Page(3).parent, Page(2).index);
  EXPECT_EQ(Page(4).parent, Page(1).index);
  EXPECT_EQ(Page(5).parent, Page(4).index);
  EXPECT_EQ(Question(2)->target_page, Page(3).index);
  EXPECT_EQ(Question(3)->target_page, Page(1).index);  // Its device is not there.
  EXPECT_EQ(Question(4)->target_page, Page(20, &other).index);
  EXPECT_EQ(Page(20, &other).parent, Page(2).index);

  other.Withdraw();
  ApplyPackageNotifications();
  EXPECT_EQ(Question(4)->target_page, kRootPage);
}

TEST_F(Parser, EveryKindOfVarstoreIsReadAndSaved) {
  const VariableName efi_variable{u"Efi", driver.guid()};
  EXPECT_EQ(WriteVariable(efi_variable, uefi::kVariableDefaultAttributes, Bytes{0, 4}), Status::kSuccess);
  driver.buffers[u"Data"] = {1, 2, 3};
  driver.named_values = {{u"ID", u"5"}, {u"Label", u"00480069"}};
  IfrBuilder ifr = driver.BeginForms(u"Widget");
  ifr.EfiVarstore(2, driver.guid(), "Efi", 2, uefi::kVariableDefaultAttributes);
  ifr.Add(kVarstoreNameValue, uefi::IfrVarstoreNameValue{.id = 3, .guid = driver.guid()}).Form(1, 0);
  ifr.Numeric(At(1, 1), {.width = 2}).End().Numeric({.id = 2, .varstore = 2, .varstore_info = 1}).End();
  ifr.Numeric({.id = 3, .varstore = 3, .varstore_info = driver.Text(u"ID")}, {.width = 4}).End();
  ifr.Add(kString, uefi::IfrString{{.id = 4, .varstore = 3, .varstore_info = driver.Text(u"Label")}, 0, 5});
  ifr.Numeric({.id = 5, .varstore = 9}).End();  // Not declared.
  ifr.Numeric({.id = 6, .varstore_info = 0xFFFF}).End().Numeric({.id = 7, .varstore_info = 0xFFFF}).End();
  Start(ifr);
  const Bytes setup(std::from_range, LiveCache->Value(VariableIndex::kSetup));

  EXPECT_EQ(Value(1), 0x302u);
  EXPECT_EQ(Value(2), 4u);
  EXPECT_EQ(Value(3), 5u);
  EXPECT_EQ(Cached(4), StoredText(u"Hi", 10));
  for (const uefi::QuestionId id : {1, 2, 3, 5, 6, 7}) EXPECT_EQ(Edit(id, 0xA0 + id), Status::kSuccess);
  EXPECT_EQ(WriteControlValue(*Question(4), StoredText(u"Bye", 10)), Status::kSuccess);
  EXPECT_EQ(Value(5), 0u);
  EXPECT_EQ(Value(6), 0xA6u);
  EXPECT_TRUE(std::ranges::equal(LiveCache->Value(VariableIndex::kSetup), setup));

  SavePageVariables(Page(1).index);
  EXPECT_EQ(driver.buffers[u"Data"], (Bytes{1, 0xA1, 0}));
  EXPECT_EQ(*ReadVariable<uint16_t>(efi_variable), 0xA200);
  EXPECT_EQ(driver.named_values[u"ID"], u"000000A3");
  EXPECT_EQ(driver.named_values[u"Label"], u"00420079006500000000");
}

// A package exists only as Parse made it: there is no empty one to fill in afterwards.
static_assert(!std::is_default_constructible_v<FormsPackage>);

TEST_F(Parser, MalformedOrForeignFormsCountAsNone) {
  const Bytes good = BeginForm().Checkbox({.id = 1}).Finish();
  const size_t last_length = good.size() - 1;
  const size_t last_op = good.size() - 2;
  const std::pair<size_t, uint8_t> damages[] = {{last_length, 1},
                                                {last_length, 3},
                                                {last_op, uint8_t(kTrue)},
                                                {sizeof(uefi::PackageHeader), uint8_t(kForm)}};
  for (const auto [offset, byte] : damages) {
    Bytes damaged = good;
    damaged[offset] = byte;
    driver.Publish(damaged);
    Start();
    EXPECT_EQ(PagesOf(driver), 0u) << offset;
  }
  driver.Publish(IfrBuilder().FormSet(driver.guid(), 0, 0, kOtherGuid).Form(1, 0).Finish());
  Start();
  EXPECT_EQ(PagesOf(driver), 0u);
  EXPECT_EQ(ListedDrivers(), 0u);
  driver.Publish(good);
  Start();
  EXPECT_EQ(ListedDrivers(), 1u);
}

// Any opcode may be cut short or turn up anywhere. The sanitizers are the judge.
TEST_F(Parser, SurvivesRandomOpcodes) {
  driver.buffers[u"Data"] = Bytes(8);
  IfrBuilder empty = BeginForm();
  Start(empty);
  std::mt19937 random(1);
  size_t controls = 0;
  for (int round = 0; round < 200; ++round) {
    IfrBuilder ifr = BeginForm();
    for (int i = 0, depth = 0; i < 150; ++i) {
      const auto op = IfrOp(random() % uint8_t(kMatch2));
      Bytes operands(random() % 40);
      for (uint8_t& byte : operands) byte = random() % 4 ? random() % 2 : random();
      if (op == kEnd || random() % 4 == 0) {
        if (depth > 0) ifr.End(), --depth;
      } else if (random() % 4 == 0) {
        ifr.Open(op, uefi::IfrHeader{}, operands), ++depth;
      } else {
        ifr.Add(op, uefi::IfrHeader{}, operands);
      }
    }
    driver.Publish(ifr.Finish());
    ApplyPackageNotifications();
    for (const SharedControl& control : AllControls()) {
      if (control->hii_handle != driver.hii_handle()) continue;
      ++controls;
      EvaluateControlConditions(*control);
      IgnoreStatus(CallControlCallback(*control, ControlEvent::kRetrieve));
    }
  }
  EXPECT_GT(controls, 1000u);
}

}  // namespace
}  // namespace foyer
