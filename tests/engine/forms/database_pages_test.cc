#include "engine/data/setup_database.h"
#include "engine/forms/expressions/conditions.h"
#include "engine/forms/special_controls.h"
#include "tests/engine/forms/forms_fixture.h"
#include "tests/sim/minimal_database.h"

namespace foyer {
namespace {

// A database with pages for the driver's form 1 and, after that, for another driver's form 7.
class DatabasePages : public FormsTest {
 protected:
  static constexpr VariableIndex kCounter{31};

  DatabasePages() {
    SetupDataBlob database = sim::MinimalDatabase();
    IfrBuilder ifr = BeginForm();
    const ControlDescription counter{
        .kind = ControlKind::kNumeric, .variable = kCounter, .question_id = 1, .opcode_offset = ifr.offset()};
    ifr.Numeric(At(1, 0)).End();
    ControlDescription row{.kind = ControlKind::kReference, .prompt = 9, .condition_offset = ifr.offset()};
    ifr.Open(IfrOp::kGrayOutIf).Add(IfrOp::kFalse).Open(IfrOp::kSuppressIf).EqIdVal(1, kTemplateParameter);
    row.opcode_offset = ifr.offset();
    forms = ifr.Ref({}, 1).Finish();
    const Bytes other_forms = other.BeginForms(u"Other").Form(7, 0).Finish();
    other.Publish(other_forms);

    database.variables[std::to_underlying(kCounter)].guid = kOtherGuid;
    database.special_actions = {{.guid = kOtherGuid}};
    database.formsets.append_range(std::vector<FormsetRecord>{{driver.guid()}, {kOtherGuid}});
    database.package_lengths = {uint32_t(forms.size()), uint32_t(other_forms.size())};
    database.pages.push_back({{.formset = 1, .form_id = 1, .index = 1}, {counter, row}});
    database.pages.push_back({{.formset = 2, .form_id = 7, .index = 2}});
    SetSetupDatabase(database);
  }

  sim::FormsDriver other{kOtherGuid};
  Bytes forms;
};

TEST_F(DatabasePages, AreBoundAndTheirTemplatesGiveInstances) {
  driver.Publish(forms);
  Start();
  ASSERT_EQ(Page(1).index, 1);
  EXPECT_EQ(ListedDrivers(), 0u);
  const SetupControlRecord& row = *Page(1).controls[1];
  EXPECT_EQ(row.key(), (ControlKey{1, 0, 9}));
  EXPECT_EQ(row.template_key, 2);
  EXPECT_EQ(FindConditionQuestion(row)->variable, kCounter);
  EXPECT_EQ(FindConditionQuestion(row)->parameter, kTemplateParameter);
  EXPECT_FALSE(FindConditionQuestion(*Question(1)));

  EXPECT_EQ(Edit(1, 2), Status::kSuccess);
  EXPECT_EQ(FindConditionQuestion(MakeControlInstance(row, 1))->parameter, 1);
  EXPECT_EQ(EvaluateControlConditions(MakeControlInstance(row, 1)), ConditionResult::kNone);
  EXPECT_EQ(EvaluateControlConditions(MakeControlInstance(row, 2)), ConditionResult::kSuppressed);
}

TEST_F(DatabasePages, OutdatedOnesAreWalkedAndLaterPagesKeepTheirIndex) {
  IfrBuilder changed = BeginForm();
  Start(changed.Checkbox({.id = 5}));
  EXPECT_EQ(GetPageRecord(1)->hii_handle, nullptr);
  EXPECT_EQ(Page(7, &other).index, 2);
  EXPECT_EQ(Page(1).index, 3);
  EXPECT_EQ(Question(5)->kind, ControlKind::kCheckbox);
  EXPECT_FALSE(Page(1).flags.driver_page);
  EXPECT_EQ(ListedDrivers(), 0u);
}

}  // namespace
}  // namespace foyer
