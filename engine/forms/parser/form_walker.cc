#include "engine/forms/parser/form_walker.h"

#include <set>

#include "engine/core/front_end.h"
#include "engine/data/setup_database.h"
#include "engine/forms/ifr/ifr_fields.h"
#include "engine/forms/parser/control_reader.h"
#include "engine/forms/parser/database_pages.h"
#include "engine/forms/parser/form_links.h"
#include "engine/forms/parser/form_parser.h"
#include "engine/forms/parser/root_links.h"
#include "engine/forms/parser/table_limits.h"
#include "engine/forms/parser/varstore_binding.h"

namespace foyer {
namespace {

Guid FirstClassOf(Opcode formset) { return formset.As<Guid>(sizeof(uefi::IfrFormSet)); }

bool IsForm(Opcode opcode) { return opcode.Is(IfrOp::kForm, IfrOp::kFormMap); }

bool IsFormMapWithoutMethod(Opcode form) {
  return form.Is(IfrOp::kFormMap) &&
         form.length() < sizeof(uefi::IfrFormMap) + sizeof(uefi::IfrFormMapMethod);
}

std::vector<FormOnPage> ListForms(Opcode formset) {
  std::vector<FormOnPage> forms;
  for (Opcode opcode = formset; opcode != formset.AfterScope();) {
    if (IsForm(opcode)) forms.push_back({opcode, kNoPage});
    opcode = IsForm(opcode) ? opcode.AfterScope() : opcode.next();
  }
  return forms;
}

// A form keeps its former page. A new one takes a page that a driver left, or else adds one.
Status AssignPages(std::span<FormOnPage> forms, FormerPages former) {
  std::set<size_t> kept;
  for (FormOnPage& form : forms) {
    if (const auto page = former.extract(form.id())) kept.insert(form.page = page.mapped());
  }
  std::deque<SetupPageRecord>& pages = Tables().pages;
  size_t next = SetupDatabase().pages.size();
  for (FormOnPage& form : forms) {
    if (form.page != kNoPage) continue;
    while (next < pages.size() && (pages[next].hii_handle || kept.contains(next))) ++next;
    if (next >= kNoPage) return Status::kOutOfResources;
    if (next == pages.size()) pages.emplace_back().index = next;
    form.page = next++;
  }
  return Status::kSuccess;
}

uint16_t FindOrAddFormset(const FormsetRecord& formset) {
  std::vector<FormsetRecord>& formsets = Tables().formsets;
  const size_t index = std::ranges::find(formsets, formset) - formsets.begin();
  if (index == formsets.size()) formsets.push_back(formset);
  return index;
}

void ReadFormTitle(SetupPageRecord& page, Opcode form) {
  page.title = IfrGetTitleToken(form);
  if (!form.Is(IfrOp::kFormMap)) return;
  const auto methods = ReadArray<uefi::IfrFormMapMethod>(form.BytesFrom(sizeof(uefi::IfrFormMap)));
  const auto standard = std::ranges::find(methods, uefi::kStandardFormGuid, &uefi::IfrFormMapMethod::method);
  page.flags.form_map = standard != methods.end();
  page.title = (page.flags.form_map ? *standard : methods.front()).title;
}

Opcode OutermostConditionAround(Opcode opcode) {
  Opcode outermost;
  for (Opcode scope = opcode.parent(); scope; scope = scope.parent()) {
    if (IsVisibilityCondition(scope)) outermost = scope;
  }
  return outermost;
}

class FormWalker {
 public:
  FormWalker(HiiHandleRecord& driver, std::span<const FormOnPage> forms)
      : driver_(driver), varstores_(driver), links_(forms), formset_(FindOrAddFormset(driver.formset)) {}

  Status BuildPage(const FormOnPage& form) {
    SetupPageRecord& page = *GetPageRecord(form.page);
    page = {
        {.formset = formset_, .form_id = form.id(), .index = form.page, .parent = links_.ParentOf(form.page)},
        driver_.handle};
    ReadFormTitle(page, form.form);
    TRY(WalkFormOpcodes(page, form.form));
    WarnOfControlCount(page.controls.size());
    return Status::kSuccess;
  }

 private:
  Status WalkFormOpcodes(SetupPageRecord& page, Opcode form) {
    Opcode condition = OutermostConditionAround(form);
    for (Opcode opcode = form; opcode != form.AfterScope();) {
      if (opcode == condition.AfterScope()) condition = {};
      if (!condition && IsVisibilityCondition(opcode)) condition = opcode;
      if (opcode.Is(IfrOp::kModalTag)) page.flags.modal = 1;

      const bool makes_record = ControlKindOf(opcode).has_value();
      if (makes_record)
        TRY(IsCheck(opcode) ? AddCheck(page, opcode, 0) : AddControl(page, opcode, condition));
      opcode = makes_record && !opcode.Is(IfrOp::kSubtitle) ? opcode.AfterScope() : opcode.next();
    }
    return Status::kSuccess;
  }

  SetupControlRecord NewRecord(Opcode source) const {
    return {{.kind = *ControlKindOf(source), .flags = {.active = 1}, .variable = kNoVariable},
            driver_.handle,
            driver_.forms};
  }

  Status AddControl(SetupPageRecord& page, Opcode opcode, Opcode condition) {
    SetupControlRecord control = NewRecord(opcode);
    control.opcode = opcode;
    control.condition = condition;
    ReadQuestion(control);
    const ValuePlace place = varstores_.GetQuestionVariable(opcode);
    control.variable = place.variable;
    control.var_offset = place.offset;
    if (opcode.Is(IfrOp::kRef)) {
      const auto reference = opcode.As<uefi::IfrRef>();
      control.target_page = links_.LookupFormPage(reference.form);
      control.target_question = reference.target_question;
    }
    if (!IsQuestion(opcode)) return AppendControl(page, std::move(control));

    control.flags.has_map_read_or_write =
        page.flags.form_map && (opcode.FindInScope(IfrOp::kMap) || opcode.FindInScope(IfrOp::kRead) ||
                                opcode.FindInScope(IfrOp::kWrite));
    const uefi::QuestionId question = control.question_id;
    TRY(AppendControl(page, std::move(control)));
    for (const Opcode member : opcode.scope()) {
      if (IsCheck(member)) TRY(AddCheck(page, member, question));
    }
    return Status::kSuccess;
  }

  Status AddCheck(SetupPageRecord& page, Opcode check, uefi::QuestionId question) {
    SetupControlRecord record = NewRecord(check);
    record.condition = check;
    record.question_id = question;
    return AppendControl(page, std::move(record));
  }

  HiiHandleRecord& driver_;
  VarstoreBindings varstores_;
  FormLinkTable links_;
  uint16_t formset_;
};

// The first page of a form set that the database does not know is reached through the list of drivers, or in
// SendForm is where setup opens.
Status PlaceForeignRoot(SetupPageRecord& root, Opcode formset) {
  const Guid guid = formset.As<uefi::IfrFormSet>().guid;
  const bool is_health = FirstClassOf(formset) == uefi::kDriverHealthFormsetGuid;
  const bool is_ordinary = !is_health && guid != uefi::kUserCredentialFormsetGuid;
  root.title = IfrGetTitleToken(formset);
  if (ActiveSendForm) {
    root.flags.not_top_level = ActiveSendForm->formset ? *ActiveSendForm->formset != guid : !is_ordinary;
    return Status::kSuccess;
  }
  root.flags.not_top_level = 1;
  if (is_ordinary) {
    root.flags.driver_page = 1;
    root.parent = DefaultParentPage;
  }
  return is_health ? Status::kAborted : Status::kSuccess;
}

Status BuildPages(HiiHandleRecord& driver, FormerPages former) {
  const Opcode formset = driver.forms->formset();
  const Guid first_class = FirstClassOf(formset);
  if (first_class != uefi::kPlatformSetupFormsetGuid && first_class != uefi::kDriverHealthFormsetGuid) {
    return Status::kAborted;
  }
  std::vector<FormOnPage> forms = ListForms(formset);
  if (forms.empty()) return Status::kNotFound;
  if (std::ranges::any_of(forms, IsFormMapWithoutMethod, &FormOnPage::form)) return Status::kInvalidParameter;
  TRY(AssignPages(forms, std::move(former)));

  FormWalker walker(driver, forms);
  for (const FormOnPage& form : forms) TRY(walker.BuildPage(form));
  SetupPageRecord& root = *GetPageRecord(forms.front().page);
  AddRootLink(root);
  return DatabaseHasFormset(driver.formset.guid) ? Status::kSuccess : PlaceForeignRoot(root, formset);
}

}  // namespace

Status BuildHandlePages(HiiHandleRecord& driver, FormerPages former) {
  const Status status = BuildPages(driver, std::move(former));
  driver.pages_added = true;
  driver.listed = Succeeded(status) && !DatabaseHasFormset(driver.formset.guid);
  return status;
}

}  // namespace foyer
