#include "tests/engine/forms/forms_fixture.h"

#include "engine/core/engine_state.h"
#include "engine/data/default_sets.h"
#include "engine/data/setup_database.h"
#include "engine/forms/browser/callbacks.h"
#include "engine/forms/browser/form_browser.h"
#include "engine/forms/hii_protocols.h"
#include "platform/protocols/post_manager.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "tests/sim/minimal_database.h"
#include "tests/sim/paths.h"
#include "tools/common/tool.h"

namespace foyer {
namespace {

Status EFIAPI RecordBox(const char16_t* title, const char16_t* message, MessageBoxType, uint8_t*) {
  FormsTest::boxes.push_back(ToUtf8(title) + ": " + ToUtf8(message));
  return Status::kSuccess;
}

Status EFIAPI IgnoreInfoBox(const char16_t*, const char16_t*, size_t, uefi::Event*) {
  return Status::kSuccess;
}

void RegisterEngineStrings() {
  const Bytes list = tools::ReadFile(sim::BuildPath("generated/strings.hii"));
  EXPECT_EQ(HiiDatabaseProtocol->NewPackageList(HiiDatabaseProtocol,
                                                reinterpret_cast<const uefi::PackageListHeader*>(list.data()),
                                                nullptr, &EngineHiiHandle),
            Status::kSuccess);
}

}  // namespace

FormsTest::FormsTest() {
  static PostManagerProtocol post_manager{.ShowMessageBox = RecordBox, .ShowInfoBox = IgnoreInfoBox};
  Handle handle = nullptr;
  EXPECT_EQ(InstallProtocol<PostManagerProtocol>(handle, &post_manager), Status::kSuccess);
  EXPECT_EQ(InstallProtocol<uefi::FormBrowser2Protocol>(handle, &EngineFormBrowser()), Status::kSuccess);
  EXPECT_EQ(WriteVariable(kPlatformLangVariable, uefi::kVariableDefaultAttributes, AsBytes("en-US")),
            Status::kSuccess);
  EXPECT_EQ(WriteVariable(kSetupVariable, uefi::kVariableDefaultAttributes, Bytes(kSetupVariableSize)),
            Status::kSuccess);
  EXPECT_EQ(LocateHiiProtocols(), Status::kSuccess);
  RegisterEngineStrings();
  SetSetupDatabase(sim::MinimalDatabase());
  InstalledFrontEnd = &front_end;
}

void FormsTest::Start() { ASSERT_EQ(ReloadSetupData(), Status::kSuccess); }

void FormsTest::Start(IfrBuilder& forms) {
  driver.Publish(forms.Finish());
  Start();
}

SetupPageRecord& FormsTest::Page(uefi::FormId form, const sim::FormsDriver* owner) {
  for (SetupPageRecord& page : Tables().pages) {
    if (page.hii_handle == (owner ? *owner : driver).hii_handle() && page.form_id == form) return page;
  }
  ADD_FAILURE() << "no page shows form " << form;
  return Tables().pages.front();
}

size_t FormsTest::PagesOf(const sim::FormsDriver& owner) {
  return std::ranges::count(Tables().pages, owner.hii_handle(), &SetupPageRecord::hii_handle);
}

uint64_t FormsTest::ListedDrivers() { return *VarCacheRead<uint64_t>(VariableIndex::kDynamicPageCount); }

Status FormsTest::Edit(uefi::QuestionId id, uint64_t value) {
  const SharedControl control = Question(id);
  SnapshotOldValue(control.get());
  TRY(WriteControlNumber(*control, value));
  return control->flags.interactive ? CallControlCallback(*control, ControlEvent::kChanging)
                                    : Status::kSuccess;
}

}  // namespace foyer
