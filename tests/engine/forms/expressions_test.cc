#include "engine/forms/expressions/conditions.h"
#include "engine/forms/expressions/evaluator.h"
#include "engine/forms/special_controls.h"
#include "engine/post/post_state.h"
#include "platform/support/text.h"
#include "tests/engine/forms/forms_fixture.h"

namespace foyer {
namespace {

using enum uefi::IfrOp;

// One opcode of an expression: a bare operator, a 64-bit number, a text, or an opcode with operands.
struct Step {
  Step(IfrOp op, Bytes operands = {}) : op(op), operands(std::move(operands)) {}
  Step(uint64_t number) : Step(kUint64, Bytes(std::from_range, AsBytes(number))) {}
  Step(int number) : Step(uint64_t(int64_t{number})) {}
  Step(const char16_t* text) : op(kStringRef1), text(text) {}

  IfrOp op;
  Bytes operands;
  const char16_t* text = nullptr;
};

std::string Describe(const Result<ExpressionValue>& value) {
  if (!value) return "error";
  if (value->IsBoolean()) return value->number ? "true" : "false";
  if (value->text) return "'" + ToUtf8(*value->text) + "'";
  return value->IsInteger() ? std::to_string(int64_t(value->number)) : "other";
}

class Expressions : public FormsTest {
 protected:
  void Write(IfrBuilder& ifr, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      if (step.text) {
        ifr.Add(step.op, uefi::IfrStringRef1{.string = driver.Text(step.text)});
      } else {
        ifr.Add(step.op, uefi::IfrHeader{}, step.operands);
      }
    }
  }
};

TEST_F(Expressions, EveryOperatorGivesItsResult) {
  Bytes own_formset = {0, 0};
  own_formset.append_range(AsBytes(driver.guid()));
  const uint8_t word = driver.Text(u"word");
  // Question 1 is 7, question 2 is 300, and each expression belongs to a question that is 7.
  const std::pair<std::vector<Step>, std::string> cases[] = {
      {{{kEqIdVal, {1, 0, 7, 0}}}, "true"},
      {{{kEqIdVal, {2, 0, 44, 0}}}, "false"},
      {{{kEqIdVal, {9, 0, 0, 0}}}, "error"},
      {{{kEqIdId, {1, 0, 2, 0}}}, "false"},
      {{{kEqIdId, {1, 0, 100, 0}}}, "true"},
      {{{kEqIdValList, {2, 0, 2, 0, 5, 0, 44, 1}}}, "true"},
      {{{kEqIdValList, {1, 0, 1, 0, 5, 0, 7, 0}}}, "false"},
      {{{kEqIdValList, {1, 0, 0xFF, 0xFF, 5, 0}}}, "false"},
      {{{kQuestionRef1, {2, 0}}}, "300"},
      {{2, kQuestionRef2}, "300"},
      {{0x10002, kQuestionRef2}, "error"},
      {{1, kQuestionRef3}, "7"},
      {{2, Step(kQuestionRef3, own_formset)}, "300"},
      {{2, Step(kQuestionRef3, Bytes(18, 1))}, "error"},
      {{kThis}, "7"},
      {{kTrue, kFalse, kAnd}, "false"},
      {{kTrue, kFalse, kOr, kNot}, "false"},
      {{kTrue, kOne, kAnd}, "error"},
      {{kZero, kNot}, "error"},
      {{kVersion}, "561"},
      {{Step(kUint8, {7}), Step(kUint16, {2, 0}), kDivide}, "3"},
      {{Step(kUint32, {7, 0, 0, 1}), 4, kModulo}, "3"},
      {{7, uint64_t{1} << 32, kDivide}, "error"},
      {{7, 0, kModulo}, "error"},
      {{6, uint64_t{0x100000003}, kMultiply}, "18"},
      {{2, 5, kSubtract, 1, kAdd}, "-2"},
      {{12, 10, kBitwiseAnd, 1, kBitwiseOr, kBitwiseNot}, "-10"},
      {{1, 65, kShiftLeft}, "2"},
      {{kOnes, 60, kShiftRight}, "15"},
      {{u"a", 1, kAdd}, "error"},
      {{kOnes, kZero, kLessThan}, "true"},
      {{3, 3, kLessEqual}, "true"},
      {{3, 3, kGreaterThan}, "false"},
      {{3, 4, kGreaterEqual}, "false"},
      {{3, 4, kNotEqual}, "true"},
      {{u"abc", u"abd", kLessThan}, "true"},
      {{u"abc", u"abc", kEqual}, "true"},
      {{u"1", 1, kEqual}, "error"},
      {{kUndefined, 1, kEqual}, "error"},
      {{kTrue, 1, 2, kConditional}, "2"},
      {{kFalse, 1, 2, kConditional}, "1"},
      {{1, 1, 2, kConditional}, "error"},
      {{4, kDup, kMultiply}, "16"},
      {{u"aB", kToUpper}, "'AB'"},
      {{u"aB", kToLower}, "'ab'"},
      {{u"a*c", u"abbc", kMatch}, "true"},
      {{u"id 0x1f!", kToUint}, "31"},
      {{u"31", kToUint}, "0"},
      {{u"0x10000000000000000", kToUint}, "error"},
      {{255, Step(kToString, {3})}, "'FF'"},
      {{-5, Step(kToString, {1})}, "'-5'"},
      {{kTrue, Step(kToString, {0})}, "'True'"},
      {{1, Step(kToString, {4})}, "error"},
      {{u"true", kToBoolean}, "true"},
      {{u"True", kToBoolean}, "other"},
      {{2, kToBoolean}, "true"},
      {{u"abcdef", 2, 3, kMid}, "'cde'"},
      {{u"abcdef", 4, kOnes, kMid}, "'ef'"},
      {{u"abc", 9, 1, kMid}, "''"},
      {{u"abcd", u"CD", 0, Step(kFind, {1})}, "2"},
      {{u"abcd", u"CD", 0, Step(kFind, {0})}, "-1"},
      {{u"a::b::c", u"::", 1, kToken}, "'b'"},
      {{u"a::b::c", u"::", 2, kToken}, "'c'"},
      {{u"a::b::c", u"::", 5, kToken}, "''"},
      {{u"abc", u"", kOnes, kToken}, "''"},
      {{u"ab12", u"09", 0, Step(kSpan, {0})}, "2"},
      {{u"ab12", u"az", 1, Step(kSpan, {1})}, "2"},
      {{u"ab", u"09", 0, Step(kSpan, {0})}, "2"},
      {{u"ab", u"09", 2, Step(kSpan, {0})}, "error"},
      {{u"ab", u"c", kCatenate}, "'abc'"},
      {{word, kStringRef2, kLength}, "4"},
      {{0x7000, kStringRef2}, "''"},
      {{Step(kStringRef1, {0, 0x70}), kLength}, "error"},
      {{10, Step(kRuleRef, {1}), kAdd}, "18"},
      {{Step(kRuleRef, {2})}, "error"},  // Uses itself.
      {{Step(kRuleRef, {3})}, "error"},
      {{1, 2}, "error"},
      {{}, "error"},
  };

  driver.buffers[u"Data"] = {7, 44, 1};
  IfrBuilder ifr = BeginForm();
  ifr.Open(kRule, uefi::IfrRule{.id = 1}).QuestionRef(1).Add(kOne).Add(kAdd).End();
  ifr.Open(kRule, uefi::IfrRule{.id = 2}).Add(kRuleRef, uefi::IfrRule{.id = 2}).End();
  ifr.Numeric(At(1, 0)).End().Numeric(At(2, 1), {.width = 2}).End();
  uefi::QuestionId id = 100;
  for (const auto& [steps, expected] : cases) {
    Write(ifr.Open(kGrayOutIf), steps);
    ifr.Numeric(At(id++, 0)).End().End();
  }
  Start(ifr);

  for (size_t i = 0; i < std::size(cases); ++i) {
    const SharedControl control = Question(100 + i);
    EXPECT_EQ(Describe(EvaluateExpression(*control, control->condition)), cases[i].second) << "case " << i;
  }
}

TEST_F(Expressions, OnlyTheEnclosingScopesDecide) {
  using enum ConditionResult;
  driver.buffers[u"Data"] = {0};
  IfrBuilder ifr = driver.BeginForms(u"Widget");
  const auto when = [&](IfrOp condition, IfrOp truth) -> IfrBuilder& {
    return ifr.Open(condition).Add(truth);
  };
  const auto add = [&](uefi::QuestionId id) -> IfrBuilder& { return ifr.Checkbox(At(id, 0)).End(); };
  ifr.Form(1, 0);
  when(kSuppressIf, kFalse), when(kGrayOutIf, kTrue), add(1).End();
  when(kSuppressIf, kTrue), add(2).End();
  add(3);  // After closed scopes that hold.
  ifr.Open(kSubtitle, uefi::IfrSubtitle{}), when(kGrayOutIf, kOne), add(4).End().End().End();
  when(kGrayOutIf, kTrue), when(kDisableIf, kTrue), when(kGrayOutIf, kFalse), add(5).End().End().End();
  when(kSuppressIf, kAnd), add(6).End();  // An expression that fails.
  // A compiler puts a longer expression in the scope of its first opcode.
  ifr.Open(kSuppressIf).Open(kFalse).Add(kNot).End(), add(7).End();
  ifr.End();
  when(kGrayOutIf, kTrue), when(kSuppressIf, kFalse).Form(2, 0).End().End().Form(3, 0), add(8).End().End();
  ifr.Form(4, 0), add(9);
  Start(ifr);

  const ConditionResult expected[] = {kGrayedOut, kSuppressed, kNone,      kGrayedOut, kSuppressed,
                                      kNone,      kSuppressed, kGrayedOut, kNone};
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_EQ(EvaluateControlConditions(*Question(i + 1)), expected[i]) << "question " << i + 1;
  }

  Question(2)->flags.access = 2;
  SystemAccessLevel = AccessLevel::kAdministrator;
  EXPECT_EQ(EvaluateControlConditions(*Question(2)), kNone);
  SystemAccessLevel = AccessLevel::kUser;
  EXPECT_EQ(EvaluateControlConditions(*Question(2)), kGrayedOut);
}

TEST_F(Expressions, SuppressedOptionsAreNotOffered) {
  driver.buffers[u"Data"] = {1, 0, 0};
  IfrBuilder ifr = BeginForm();
  ifr.Checkbox(At(1, 0)).End().OneOf(At(2, 1), 2).Option(0, 100, 2);
  ifr.Open(kSuppressIf).EqIdVal(1, 1).Option(0, 200, 2).End().Option(0, 300, 2);
  Start(ifr);

  const auto values = [&] {
    std::vector<uint64_t> values;
    for (const ControlOption& option : GetControlOptionList(*Question(2)).options)
      values.push_back(option.value);
    return values;
  };
  EXPECT_EQ(values(), (std::vector<uint64_t>{100, 300}));
  EXPECT_EQ(Edit(1, 0), Status::kSuccess);
  EXPECT_EQ(values(), (std::vector<uint64_t>{100, 200, 300}));
}

TEST_F(Expressions, ChecksSeeTheirQuestionAndShowTheirError) {
  driver.buffers[u"Data"] = StoredText(u"ab", 21);
  IfrBuilder ifr = BeginForm();
  ifr.Open(kString, uefi::IfrString{At(1, 0), 0, 10});
  ifr.Open(kInconsistentIf, uefi::IfrCheck{.error = driver.Text(u"Too short")});
  Write(ifr, {kThis, kLength, 3, kLessThan});
  ifr.End().End().Numeric(At(2, 20));
  ifr.Open(kNoSubmitIf, uefi::IfrCheck{.error = driver.Text(u"Not five")}).EqIdVal(2, 5);
  Start(ifr);

  EXPECT_FALSE(CheckNoSubmitIf());
  EXPECT_TRUE(CheckInconsistentIf(Page(1)));
  EXPECT_EQ(WriteControlValue(*Question(1), StoredText(u"abcdefghij", 20)), Status::kSuccess);
  EXPECT_FALSE(CheckInconsistentIf(Page(1)));
  EXPECT_EQ(Edit(2, 5), Status::kSuccess);
  EXPECT_TRUE(CheckNoSubmitIf());
  EXPECT_EQ(boxes, (std::vector<std::string>{"Inconsistency error: Too short", "Submit error: Not five"}));
}

TEST_F(Expressions, AFormMapQuestionReadsAndWritesThroughItsExpressions) {
  driver.buffers[u"Data"] = {0, 17, 0};
  IfrBuilder ifr = driver.BeginForms(u"Widget");
  ifr.Open(kFormMap, uefi::IfrFormMap{.id = 1}, AsBytes(uefi::IfrFormMapMethod{0, uefi::kStandardFormGuid}));
  ifr.Numeric(At(1, 0));
  ifr.Add(kRead).Open(kGet, uefi::IfrGetSet{.varstore = 1, .varstore_info = 1}).Constant(5).Add(kModulo);
  ifr.Open(kMap).Constant(1).Constant(10).Constant(2).Constant(20).End().End();
  ifr.Add(kWrite).Open(kThis).Constant(1).Add(kAdd).Add(kSet,
                                                        uefi::IfrGetSet{.varstore = 1, .varstore_info = 2});
  Start(ifr);

  EvaluateControlConditions(*Question(1));
  EXPECT_EQ(Cached(1), (Bytes{20, 17, 21}));
}

}  // namespace
}  // namespace foyer
