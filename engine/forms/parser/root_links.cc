#include "engine/forms/parser/root_links.h"

#include "engine/data/setup_database.h"
#include "engine/forms/page_lookup.h"
#include "engine/forms/parser/database_pages.h"
#include "platform/setup/board_variables.h"
#include "platform/support/byte_writer.h"

namespace foyer {
namespace {

// The forms of the main form set that get a link.
constexpr uefi::FormId RootPageLinkTable[] = {10003, 10004, 10009, 10010, 10013, 10015, 10017, 10018};

// Every link follows a filler entry, and the link that comes after this many follows two.
constexpr size_t kLinksBeforeDoubleFiller = 7;

constexpr size_t kLinkLength = offsetof(uefi::IfrRef, target_question);
// The database counts the opcodes of its links from a package that holds a form set and then the links.
constexpr size_t kFirstLinkOffset = sizeof(uefi::PackageHeader) + sizeof(uefi::IfrFormSet);

size_t LinkCount = 0;
SharedControl filler;

// Links are in no driver's forms, so each gets a package of its own.
void GiveLinkOpcode(SetupControlRecord& link, StringId prompt, StringId help) {
  const uefi::IfrRef reference{
      .question = {.header = {IfrOp::kRef, kLinkLength}, .prompt = prompt, .help = help}};
  ByteWriter package;
  package.Write(
      uefi::PackageHeader{uefi::Uint24::From(kFirstLinkOffset + kLinkLength), uefi::PackageType::kForms});
  package.Write(uefi::IfrFormSet{.header = {IfrOp::kFormSet, sizeof(uefi::IfrFormSet)},
                                 .guid = SetupDatabase().engine_formset});
  package.Append(AsBytes(reference).first(kLinkLength));
  link.forms = FormsPackage::Parse(package.bytes()).value_or(nullptr);
  link.opcode = link.forms ? link.forms->At(kFirstLinkOffset) : Opcode();
  link.prompt = prompt;
  link.help = help;
}

void BindLinksTo(const HiiHandleRecord& driver, size_t opcode_offset) {
  const auto formset = driver.forms->formset().As<uefi::IfrFormSet>();
  for (const SharedControl& control : GetPageRecord(kRootPage)->controls) {
    const bool is_its_link = control->opcode_offset == opcode_offset;
    control->flags.active = 0;
    if (is_its_link) GiveLinkOpcode(*control, formset.title, formset.help);
    if (is_its_link || control->kind == ControlKind::kNone) control->hii_handle = driver.handle;
  }
}

SharedControl FirstControl() {
  for (const SetupPageRecord& page : Tables().pages) {
    if (!page.controls.empty()) return page.controls.front();
  }
  return std::make_shared<SetupControlRecord>();
}

}  // namespace

void BindDatabaseRootLinks() {
  LinkCount = 0;
  filler = FirstControl();
  size_t opcode_offset = kFirstLinkOffset;
  for (const DatabasePage& page : SetupDatabase().pages) {
    if (page.index == kRootPage || page.parent != kRootPage) continue;
    ++LinkCount;
    if (const HiiHandleRecord* driver = FindFormHandleRecord(page)) {
      BindLinksTo(*driver, opcode_offset);
      opcode_offset += kLinkLength;
    }
  }
}

bool NeedsRootLink(const SetupPageRecord& page) {
  return FormsetOf(page) == SecureBootSetupGuid && std::ranges::contains(RootPageLinkTable, page.form_id);
}

void AddRootLink(const SetupPageRecord& target) {
  std::vector<SharedControl>& controls = GetPageRecord(kRootPage)->controls;
  controls.insert(controls.end(), LinkCount++ == kLinksBeforeDoubleFiller ? 2 : 1, filler);
  SetupControlRecord link{
      {.kind = ControlKind::kReference, .flags = {.active = 1}, .target_page = target.index},
      target.hii_handle};
  GiveLinkOpcode(link, target.title, 0);
  controls.push_back(std::make_shared<SetupControlRecord>(std::move(link)));
}

void RemoveRootLinks(HiiHandle handle) {
  std::vector<SharedControl>& controls = GetPageRecord(kRootPage)->controls;
  const size_t from_database = SetupDatabase().pages.front().controls.size();
  bool removing = false;  // A link takes the fillers before it along.
  for (size_t i = controls.size(); i-- > from_database;) {
    if (controls[i] != filler) removing = controls[i]->hii_handle == handle;
    if (removing) controls.erase(controls.begin() + i);
  }
}

}  // namespace foyer
