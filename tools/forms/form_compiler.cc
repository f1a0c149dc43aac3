#include "tools/forms/form_compiler.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <utility>

#include "platform/firmware_files.h"
#include "tools/common/tool.h"
#include "tools/forms/form_strings.h"
#include "tools/forms/form_variables.h"
#include "tools/strings/string_packages.h"

namespace foyer::tools {
namespace {

using namespace uefi;

// A question's id is that of its prompt, plus this for each earlier row with the same prompt.
constexpr size_t kRepeatedPromptStep = 0x1000;
constexpr QuestionId kFirstHiddenQuestion = 0xE000;

constexpr uint16_t kNoStorage = 0xFFFF;
constexpr uint8_t kClockRefreshTicks = 5;
constexpr uint16_t kBoardFormset = 1;
constexpr PageIndex kMenuPage = 1;

bool IsQuestion(const Row& row) {
  return row.kind != ControlKind::kSubtitle && row.kind != ControlKind::kText;
}

int64_t ValueOf(Field field) {
  uint64_t value = 0;
  std::memcpy(&value, field.bytes.data(), std::min(field.bytes.size(), sizeof value));
  const size_t unused_bits = 8 * (sizeof value - std::min(field.bytes.size(), sizeof value));
  return field.is_signed ? int64_t(value << unused_bits) >> unused_bits : value;
}

uint8_t QuestionFlags(ControlFlags flags) {
  return (flags.read_only ? IfrQuestion::kReadOnly : 0) | (flags.interactive ? IfrQuestion::kCallback : 0) |
         (flags.reset_required ? IfrQuestion::kResetRequired : 0);
}

uint8_t DisplayOf(const Row& row) {
  if (row.hexadecimal) return IfrNumeric::kDisplayHex;
  return row.field.is_signed ? IfrNumeric::kDisplaySigned : IfrNumeric::kDisplayUnsigned;
}

class Compiler {
 public:
  Compiler(const FormSetDescription& description, StringTable strings)
      : description_(description), strings_(std::move(strings)) {}

  CompiledForms Run();

 private:
  struct Page {
    const Row* submenu;
    PageIndex parent;
  };

  // First every page and question gets its number, since rows refer to later ones.
  void NumberPage(const Row& submenu, PageIndex parent);
  void NumberQuestion(const Row& row);
  QuestionId QuestionOn(Field field);
  PageIndex PageOf(FormId form) const;

  DatabasePage WritePage(PageIndex index, const Page& page);
  DatabasePage WriteHiddenPage(PageIndex index);
  void WriteRow(const Row& row, DatabasePage& page);
  size_t OpenConditions(const Row& row);
  void WriteCondition(const Condition& condition);
  void WriteOpcode(const Row& row, const ControlDescription& control);
  void WriteOptions(const Row& row, bool has_default);

  ControlDescription Describe(const Row& row, PageIndex page);
  IfrQuestion QuestionHeader(const Row& row, const ControlDescription& control) const;
  std::vector<SpecialActionRecord> SpecialActions() const;
  bool SelectsSpecialAction(Field field) const;
  FieldPlace PlaceOf(Field field) const { return Locate(description_.variables, field); }

  const FormSetDescription& description_;
  FormStrings strings_;
  IfrBuilder ifr_;
  std::vector<Page> pages_;
  std::deque<Row> hidden_rows_;
  std::map<StringId, size_t> prompt_uses_;
  std::map<const Row*, QuestionId> question_ids_;
  std::map<const uint8_t*, QuestionId> questions_by_field_;
};

void Compiler::NumberPage(const Row& submenu, PageIndex parent) {
  if (PageOf(submenu.form) != kNoPage || submenu.form == description_.hidden_form)
    Fail("{}: form {} is given twice", strings_.NameOf(submenu), submenu.form);
  const PageIndex index = kMenuPage + pages_.size();
  pages_.push_back({&submenu, parent});
  for (const Row& row : submenu.rows) {
    if (IsQuestion(row)) NumberQuestion(row);
    if (row.form != 0) NumberPage(row, index);
  }
}

void Compiler::NumberQuestion(const Row& row) {
  const size_t id = row.prompt.id + kRepeatedPromptStep * prompt_uses_[row.prompt.id]++;
  if (row.prompt.id >= kRepeatedPromptStep || id >= kFirstHiddenQuestion)
    Fail("{}: the prompt's id is too large, or too many rows share it", strings_.NameOf(row));
  question_ids_[&row] = id;
  if (!row.field.bytes.empty()) questions_by_field_.emplace(row.field.bytes.data(), id);
}

QuestionId Compiler::QuestionOn(Field field) {
  const auto [entry, is_new] =
      questions_by_field_.emplace(field.bytes.data(), kFirstHiddenQuestion + hidden_rows_.size());
  if (is_new) {
    const int64_t maximum = UINT64_MAX >> (64 - 8 * std::min(field.bytes.size(), sizeof(uint32_t)));
    question_ids_[&hidden_rows_.emplace_back(Number(0, field, 0, maximum).Help(0))] = entry->second;
  }
  return entry->second;
}

PageIndex Compiler::PageOf(FormId form) const {
  const auto page = std::ranges::find(pages_, form, [](const Page& page) { return page.submenu->form; });
  return page == pages_.end() ? kNoPage : kMenuPage + (page - pages_.begin());
}

DatabasePage Compiler::WritePage(PageIndex index, const Page& page) {
  const Row& submenu = *page.submenu;
  DatabasePage record{{.formset = kBoardFormset,
                       .form_id = submenu.form,
                       .title = submenu.prompt.id,
                       .index = index,
                       .parent = page.parent}};
  ifr_.Form(record.form_id, record.title);
  for (const Row& row : submenu.rows) WriteRow(row, record);
  ifr_.End();
  return record;
}

DatabasePage Compiler::WriteHiddenPage(PageIndex index) {
  for (const Field field : description_.hidden_settings) QuestionOn(field);
  DatabasePage record{{.formset = kBoardFormset,
                       .form_id = description_.hidden_form,
                       .title = description_.menu.prompt.id,
                       .index = index,
                       .parent = kMenuPage,
                       .flags = {.not_top_level = true}}};
  ifr_.Form(record.form_id, record.title);
  for (const Row& row : hidden_rows_) WriteRow(row, record);
  ifr_.End();
  return record;
}

void Compiler::WriteRow(const Row& row, DatabasePage& page) {
  if (row.flags.access && !row.guards.empty())
    Fail("{}: the access level would override its conditions", strings_.NameOf(row));
  ControlDescription control = Describe(row, page.index);
  const size_t start = ifr_.offset();
  const size_t conditions = OpenConditions(row);
  if (conditions > 0) control.condition_offset = start;
  control.opcode_offset = ifr_.offset();
  WriteOpcode(row, control);
  page.controls.push_back(control);

  for (const Row::Check& check : row.checks) {
    page.controls.push_back({.kind = ControlKind::kNoSubmitIf,
                             .flags = {.active = true},
                             .page = page.index,
                             .variable = control.variable,
                             .question_id = control.question_id,
                             .condition_offset = ifr_.offset()});
    ifr_.Open(IfrOp::kNoSubmitIf, IfrCheck{.error = check.error});
    WriteCondition(check.condition);
    ifr_.End();
  }
  for (size_t i = 0; i < conditions + IsQuestion(row); ++i) ifr_.End();
}

size_t Compiler::OpenConditions(const Row& row) {
  if (row.action) {
    // Never true: the comparison is there to name the action and its parameter.
    if (!SelectsSpecialAction(row.action->field))
      Fail("{}: its variable has no special action", strings_.NameOf(row));
    ifr_.Open(IfrOp::kSuppressIf).EqIdVal(QuestionOn(row.action->field), row.action->parameter);
  }
  for (const Row::Guard& guard : row.guards) {
    ifr_.Open(guard.op);
    WriteCondition(guard.condition);
  }
  return row.action.has_value() + row.guards.size();
}

void Compiler::WriteCondition(const Condition& condition) {
  for (const Condition& operand : condition.operands) WriteCondition(operand);
  switch (condition.kind) {
    case Condition::Kind::kEquals:
      if (SelectsSpecialAction(condition.field)) {
        // The short form would bind the row to the variable's special action.
        ifr_.QuestionRef(QuestionOn(condition.field))
            .Constant(condition.value, sizeof condition.value)
            .Add(IfrOp::kEqual);
      } else {
        ifr_.EqIdVal(QuestionOn(condition.field), condition.value);
      }
      break;
    case Condition::Kind::kExceeds:
      ifr_.QuestionRef(QuestionOn(condition.field))
          .QuestionRef(QuestionOn(condition.limit))
          .Add(IfrOp::kGreaterThan);
      break;
    case Condition::Kind::kNot:
      ifr_.Add(IfrOp::kNot);
      break;
    case Condition::Kind::kAnd:
      ifr_.Add(IfrOp::kAnd);
      break;
    case Condition::Kind::kOr:
      ifr_.Add(IfrOp::kOr);
      break;
  }
}

// Leaves a question's scope open.
void Compiler::WriteOpcode(const Row& row, const ControlDescription& control) {
  const IfrStatement statement{.prompt = control.prompt, .help = control.help};
  const IfrQuestion question = QuestionHeader(row, control);
  const size_t width = row.field.bytes.size();
  const uint8_t characters = width / sizeof(char16_t);
  const bool has_default = !control.standard_default.empty();
  const int64_t value = has_default ? ValueOf(row.field) : 0;
  switch (row.kind) {
    case ControlKind::kSubtitle:
      ifr_.Add(IfrOp::kSubtitle, IfrSubtitle{statement});
      break;
    case ControlKind::kText:
      ifr_.Add(IfrOp::kText, IfrText{statement, strings_.IdOf(row.value)});
      break;
    case ControlKind::kReference:
      ifr_.Open(IfrOp::kRef, question, AsBytes(row.form));
      break;
    case ControlKind::kAction:
      ifr_.Open(IfrOp::kAction, IfrAction{question});
      break;
    case ControlKind::kDate:
      ifr_.Open(IfrOp::kDate, IfrDateTime{question, IfrDateTime::kStorageClock});
      break;
    case ControlKind::kTime:
      ifr_.Open(IfrOp::kTime, IfrDateTime{question, IfrDateTime::kStorageClock});
      break;
    case ControlKind::kString:
      ifr_.Open(IfrOp::kString, IfrString{question, 0, characters});
      break;
    case ControlKind::kPassword:
      ifr_.Open(IfrOp::kPassword, IfrPassword{question, 0, characters});
      break;
    case ControlKind::kCheckbox:
      ifr_.Checkbox(question, value ? IfrCheckbox::kDefault | IfrCheckbox::kManufacturingDefault : 0);
      break;
    case ControlKind::kOneOf:
      ifr_.OneOf(question, width);
      WriteOptions(row, has_default);
      break;
    case ControlKind::kNumeric:
      if (has_default && (value < row.minimum || value > row.maximum))
        Fail("{}: its default {} is out of range", strings_.NameOf(row), value);
      ifr_.Numeric(question, {width, uint64_t(row.minimum), uint64_t(row.maximum), row.step, DisplayOf(row)});
      if (has_default) ifr_.Default(value, width);
      break;
    default:
      Fail("{}: a row cannot be of this kind", strings_.NameOf(row));
  }
}

void Compiler::WriteOptions(const Row& row, bool has_default) {
  const uint64_t default_value = ValueOf(row.field);
  if (has_default && !std::ranges::contains(row.options, default_value, &Option::value))
    Fail("{}: its default {} is none of its options", strings_.NameOf(row), default_value);
  for (const Option& option : row.options) {
    const bool is_default = has_default && option.value == default_value;
    ifr_.Option(strings_.IdOf(option.text), option.value, row.field.bytes.size(),
                is_default ? IfrOneOfOption::kDefault | IfrOneOfOption::kManufacturingDefault : 0);
  }
}

ControlDescription Compiler::Describe(const Row& row, PageIndex page) {
  ControlDescription control{.kind = row.kind,
                             .flags = row.flags,
                             .prompt = strings_.IdOf(row.prompt),
                             .help = strings_.HelpOf(row),
                             .page = page};
  if (IsQuestion(row)) control.question_id = question_ids_.at(&row);
  if (row.form != 0) control.target_page = PageOf(row.form);
  if (row.kind == ControlKind::kDate || row.kind == ControlKind::kTime)
    control.flags.refresh_interval = kClockRefreshTicks;
  if (row.field.bytes.empty()) return control;

  const VariableDefinition& variable = *PlaceOf(row.field).variable;
  control.variable = variable.index;
  control.value_size = row.field.bytes.size();
  if (variable.source == VariableDefinition::Source::kBoard && row.kind != ControlKind::kPassword) {
    control.standard_default.assign(row.field.bytes.begin(), row.field.bytes.end());
    control.manufacturing_default = control.standard_default;
  }
  return control;
}

IfrQuestion Compiler::QuestionHeader(const Row& row, const ControlDescription& control) const {
  IfrQuestion question{.prompt = control.prompt,
                       .help = control.help,
                       .id = control.question_id,
                       .varstore_info = kNoStorage,
                       .flags = QuestionFlags(row.flags)};
  if (!row.field.bytes.empty()) {
    const FieldPlace place = PlaceOf(row.field);
    question.varstore = VarstoreIdOf(*place.variable);
    question.varstore_info = place.offset;
  }
  return question;
}

bool Compiler::SelectsSpecialAction(Field field) const {
  return std::ranges::contains(SpecialActions(), PlaceOf(field).variable->id.vendor,
                               &SpecialActionRecord::guid);
}

std::vector<SpecialActionRecord> Compiler::SpecialActions() const {
  std::vector<SpecialActionRecord> records;
  for (const SpecialActionDefinition& action : description_.special_actions) {
    const Guid guid = PlaceOf(action.field).variable->id.vendor;
    if (guid == SetupVariableGuid || std::ranges::contains(records, guid, &SpecialActionRecord::guid))
      Fail("special action {} needs a variable with a GUID of its own", records.size());
    records.push_back({guid, action.paths, action.flags, std::to_underlying(action.kind)});
  }
  return records;
}

CompiledForms Compiler::Run() {
  const FormsetRecord& formset = description_.formset;
  const Row& menu = description_.menu;
  NumberPage(menu, kRootPage);

  SetupDataBlob database{.engine_formset = kDriverFileGuid,
                         .variables = BuildVariableList(description_.variables),
                         .formsets = {{kDriverFileGuid}, formset},
                         .special_actions = SpecialActions()};
  database.pages.push_back({{}, {{.kind = ControlKind::kReference, .target_page = kMenuPage}}});

  ifr_.FormSet(formset.guid, menu.prompt.id, strings_.HelpOf(menu))
      .Class(formset.formset_class, formset.subclass);
  ifr_.Add(IfrOp::kDefaultStore, IfrDefaultStore{.id = kStandardDefaultId});
  ifr_.Add(IfrOp::kDefaultStore, IfrDefaultStore{.id = kManufacturingDefaultId});
  WriteVarstores(description_.variables, ifr_);
  for (const Page& page : pages_) database.pages.push_back(WritePage(database.pages.size(), page));
  database.pages.push_back(WriteHiddenPage(database.pages.size()));

  const Bytes forms = ifr_.Finish();
  database.package_lengths = {uint32_t(forms.size())};
  ByteWriter packages;
  packages.Append(forms);
  packages.Append(BuildStringPackages(strings_.table()));
  return {forms, BuildPackageList(formset.guid, packages.bytes()), std::move(database)};
}

}  // namespace

CompiledForms CompileForms(const FormSetDescription& description, StringTable strings) {
  return Compiler(description, std::move(strings)).Run();
}

}  // namespace foyer::tools
