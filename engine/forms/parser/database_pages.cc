#include "engine/forms/parser/database_pages.h"

#include "engine/data/setup_database.h"
#include "engine/forms/ifr/ifr_fields.h"
#include "engine/forms/parser/control_reader.h"
#include "engine/forms/parser/root_links.h"

namespace foyer {
namespace {

// The database knows opcodes by their offsets, which hold only for the package it was built from.
bool IsOutdated(const HiiHandleRecord& driver) {
  const SetupDataBlob& database = SetupDatabase();
  for (size_t k = 1; k < database.formsets.size() && k <= database.package_lengths.size(); ++k) {
    if (database.formsets[k] != driver.formset) continue;
    if (database.package_lengths[k - 1] != driver.forms->bytes().size()) return true;
  }
  return false;
}

SetupControlRecord BindControl(const ControlDescription& description, const HiiHandleRecord& driver) {
  SetupControlRecord control{description, driver.handle, driver.forms};
  if (description.opcode_offset) control.opcode = driver.forms->At(*description.opcode_offset);
  if (description.condition_offset) control.condition = driver.forms->At(*description.condition_offset);
  if (control.opcode.Is(IfrOp::kCheckbox)) control.kind = *ControlKindOf(control.opcode);
  if (IsKeptInClock(control.opcode)) control.variable = kNoVariable;

  if (SetupVariableRecord* variable = GetVariableRecord(control.variable)) {
    if (!variable->hii_handle) variable->hii_handle = driver.handle;
    if (IsQuestion(control.opcode) && !variable->flags.name_value) {
      control.var_offset = control.opcode.As<uefi::IfrQuestion>().varstore_info;
    }
  }
  return control;
}

Status BindPage(const DatabasePage& description) {
  HiiHandleRecord* driver = FindFormHandleRecord(description);
  if (!driver) return Status::kSuccess;
  SetupPageRecord& page = *GetPageRecord(description.index);
  page.controls.clear();
  if (IsOutdated(*driver)) return Status::kSuccess;

  driver->pages_added = true;
  page.hii_handle = driver->handle;
  for (const ControlDescription& control : description.controls) {
    TRY(AppendControl(page, BindControl(control, *driver)));
  }
  if (NeedsRootLink(page)) AddRootLink(page);
  return Status::kSuccess;
}

}  // namespace

HiiHandleRecord* FindFormHandleRecord(const PageDescription& page) {
  const std::vector<FormsetRecord>& formsets = SetupDatabase().formsets;
  if (page.formset >= formsets.size()) return nullptr;
  for (HiiHandleRecord& driver : FormHandles()) {
    if (driver.forms && driver.formset == formsets[page.formset] && driver.forms->FindForm(page.form_id)) {
      return &driver;
    }
  }
  return nullptr;
}

bool DatabaseHasFormset(const Guid& guid) {
  const SetupDataBlob& database = SetupDatabase();
  return std::ranges::any_of(database.pages, [&](const DatabasePage& page) {
    return page.formset < database.formsets.size() && database.formsets[page.formset].guid == guid;
  });
}

Status BindDatabasePages() {
  BindDatabaseRootLinks();
  for (const DatabasePage& page : SetupDatabase().pages) {
    if (page.index != kRootPage) TRY(BindPage(page));
  }
  return Status::kSuccess;
}

}  // namespace foyer
