#include <set>

#include "engine/core/engine_state.h"
#include "engine/forms/browser/browser_data.h"
#include "engine/forms/browser/callbacks.h"
#include "engine/forms/browser/config_string.h"
#include "engine/forms/browser/form_browser.h"
#include "engine/forms/browser/page_values.h"
#include "engine/forms/browser/scratch_string.h"
#include "engine/forms/browser/variable_config_access.h"
#include "engine/forms/browser/varstore_access.h"
#include "engine/forms/hii_strings.h"
#include "engine/forms/parser/form_parser.h"
#include "engine/forms/parser/package_changes.h"
#include "engine/post/passwords.h"
#include "platform/support/text.h"
#include "tests/engine/forms/forms_fixture.h"
#include "tests/sim/hii_database.h"
#include "tests/sim/machine.h"

namespace foyer {
namespace {

using uefi::BrowserAction;
using uefi::BrowserActionRequest;
using Call = sim::FormsDriver::Call;
constexpr uint8_t kInteractive = uefi::IfrQuestion::kCallback;

class Browser : public FormsTest {
 protected:
  // Questions 1 and 2 are on forms that link to each other, 3 is on a form apart, and 4 is a button.
  void StartWithThreeForms() {
    driver.buffers[u"Data"] = {1, 2, 3};
    IfrBuilder ifr = BeginForm();
    ifr.Numeric(At(1, 0, kInteractive)).End().Ref({}, 2).Ref({}, 99);
    ifr.Add(IfrOp::kAction, uefi::IfrQuestion{.id = 4, .flags = kInteractive}).End();
    ifr.Form(2, 0).Numeric(At(2, 1)).End().Numeric(At(5, 500)).End().Ref({}, 1).End();
    ifr.Form(3, 0).Numeric(At(3, 2));
    Start(ifr);
    CurrentPageIndex = Page(1).index;
  }

  Status Exchange(std::u16string& text, bool retrieve, const Guid* guid = nullptr,
                  const char16_t* name = nullptr) {
    size = text.size() * sizeof(char16_t);
    return EngineFormBrowser().BrowserCallback(&EngineFormBrowser(), &size, text.data(), retrieve, guid,
                                               name);
  }

  size_t size = 0;
};

TEST_F(Browser, TheDriverDecidesOnAnEdit) {
  StartWithThreeForms();
  // A driver may also refuse the value only once it has changed. Not handling that is no refusal.
  const struct {
    Status answer;
    Status changed_answer;
    bool accepted;
    uint64_t kept;
    std::vector<int> changed;
  } cases[] = {{Status::kAccessDenied, Status::kSuccess, false, 1, {}},
               {Status::kSuccess, Status::kSuccess, true, 7, {7}},
               {Status::kNotFound, Status::kSuccess, true, 7, {7}},
               {Status::kUnsupported, Status::kSuccess, true, 7, {7}},
               {Status::kSuccess, Status::kUnsupported, true, 7, {7}},
               {Status::kSuccess, Status::kNotFound, true, 7, {7}},
               {Status::kSuccess, Status::kDeviceError, false, 1, {7}},
               {Status::kSuccess, Status::kProtocolError, false, 1, {7}}};
  for (const auto& expected : cases) {
    EXPECT_EQ(WriteControlNumber(*Question(1), 1), Status::kSuccess);
    std::vector<int> changed;
    driver.on_callback = [&](Call call) {
      if (call.action == BrowserAction::kChanged)
        return changed.push_back(call.value.u8), expected.changed_answer;
      EXPECT_EQ(call.value.u8, 9);
      EXPECT_EQ(Value(1), 1u);
      call.value.u8 = 7;
      return expected.answer;
    };
    EXPECT_EQ(Succeeded(Edit(1, 9)), expected.accepted);
    EXPECT_EQ(Value(1), expected.kept);
    EXPECT_EQ(changed, expected.changed);
  }
}

TEST_F(Browser, FormRequestsCoverThePageAndThoseItLinksTo) {
  StartWithThreeForms();
  BrowserActionRequest request = BrowserActionRequest::kFormSubmitExit;
  driver.on_callback = [&](Call call) {
    if (call.action == BrowserAction::kChanging) call.request = request;
    return Status::kSuccess;
  };
  for (const auto [index, value] : {std::pair{2, 20}, {3, 30}, {4, 0}})
    EXPECT_EQ(Edit(index, value), Status::kSuccess);
  EXPECT_EQ(driver.buffers[u"Data"], (Bytes{1, 20, 3}));
  EXPECT_EQ(front_end.events, std::vector<std::string>{"leave"});

  request = BrowserActionRequest::kFormDiscard;
  EXPECT_EQ(Edit(2, 21), Status::kSuccess);
  EXPECT_EQ(Edit(1, 10), Status::kSuccess);
  EXPECT_EQ(Cached(1), (Bytes{1, 20, 30}));
}

TEST_F(Browser, ADriverReadsAndWritesTheBrowsersCopy) {
  StartWithThreeForms();
  std::u16string text(1, u'\0');
  EXPECT_EQ(Exchange(text, true), Status::kUnsupported);

  driver.on_callback = [&](Call call) {
    if (call.action != BrowserAction::kChanged) return Status::kSuccess;
    EXPECT_EQ(Exchange(text, true, &driver.guid(), u"Missing"), Status::kNotFound);
    EXPECT_EQ(Exchange(text, true), Status::kBufferTooSmall);
    text.resize(size / sizeof(char16_t));
    EXPECT_EQ(Exchange(text, true), Status::kSuccess);
    EXPECT_EQ(ToUtf8(text.c_str()), "OFFSET=0&WIDTH=3&VALUE=030201");

    text = u"OFFSET=0&WIDTH=1&VALUE=a&OFFSET=2&WIDTH=ffffffff&VALUE=0B0C";
    EXPECT_EQ(Exchange(text, false), Status::kSuccess);
    EXPECT_EQ(Cached(1), (Bytes{10, 2, 12}));
    return PushBrowserData(Bytes{4, 5, 6}, {u"Data", driver.guid()});
  };
  EXPECT_EQ(Edit(4, 0), Status::kSuccess);
  EXPECT_EQ(Cached(1), (Bytes{4, 5, 6}));
  EXPECT_EQ(driver.buffers[u"Data"], (Bytes{1, 2, 3}));
}

TEST_F(Browser, APasswordIsEncodedOnceAndLeftNowhere) {
  constexpr size_t kWidth = sizeof(PasswordField);
  IfrBuilder ifr = driver.BeginForms(u"Widget");
  ifr.Varstore(1, kPasswordVariable.vendor, Narrow(kPasswordVariable.name), SetupPasswordData::kStoredSize);
  ifr.Form(1, 0).Add(IfrOp::kPassword, uefi::IfrPassword{At(1, 0, kInteractive), 1, kPasswordLength});
  Start(ifr);
  std::vector<std::u16string> seen;
  std::set<StringId> ids;
  driver.on_callback = [&](Call call) {
    ids.insert(StringId{call.value.string});
    seen.push_back(HiiText(driver.hii_handle(), call.value.string));
    return Status::kSuccess;
  };

  SnapshotNewValue(*Question(1), StoredText(u"SECRET", kWidth));
  SnapshotOldValue(Question(1).get());
  EXPECT_EQ(CallControlCallback(*Question(1), ControlEvent::kChanging), Status::kSuccess);
  EXPECT_EQ(seen, (std::vector<std::u16string>{u"SECRET", u"SECRET"}));
  EXPECT_FALSE(sim::AnyStringContains(u"SECRET"));

  EXPECT_EQ(CallControlCallback(*Question(1), ControlEvent::kRetrieve), Status::kSuccess);
  Bytes stored(kWidth);
  EXPECT_EQ(ReadControlValue(*Question(1), stored), Status::kSuccess);
  EXPECT_EQ(stored, EncodePasswordCopy(u"SECRET", kWidth));
  EXPECT_EQ(ids.size(), 1u);
}

// A driver's package list may go, and its handle come back as another's, while setup is not running.
TEST_F(Browser, TheNextParseForgetsTheLentStringsOfPackagesThatWent) {
  const auto text_question = [](sim::FormsDriver& owner, std::u16string_view title) {
    owner.buffers[u"Data"] = Bytes(16);
    IfrBuilder ifr = owner.BeginForms(title);
    ifr.Form(1, 0).Add(IfrOp::kString, uefi::IfrString{At(1, 0, kInteractive), 0, 8});
    return ifr;
  };
  IfrBuilder ifr = text_question(driver, u"Widget");
  Start(ifr);
  sim::FormsDriver other;
  other.Publish(text_question(other, u"Other").Finish());
  ApplyPackageNotifications();
  for (const sim::FormsDriver* owner : {&driver, &other}) {
    EXPECT_EQ(CallControlCallback(*FindQuestion(Page(1, owner).index, 1), ControlEvent::kChanging),
              Status::kSuccess);
  }
  ASSERT_EQ(CountIdleScratchStrings(), 2u);

  ResetFormParser();  // As at the end of setup.
  other.Withdraw();
  ASSERT_EQ(ParseAllForms(), Status::kSuccess);
  EXPECT_EQ(CountIdleScratchStrings(), 1u);
}

TEST_F(Browser, AnOrderedListMayBeWiderThanAValue) {
  driver.buffers[u"Data"] = Bytes(33, 1);
  IfrBuilder ifr = BeginForm();
  ifr.Open(IfrOp::kOrderedList, uefi::IfrOrderedList{At(1, 0, kInteractive), 4});
  for (int option = 0; option < 5; ++option) ifr.Option(0, option, 8);
  Start(ifr);
  driver.on_callback = [](Call call) {
    std::fill_n(reinterpret_cast<uint8_t*>(&call.value), 32, 2);
    return Status::kSuccess;
  };
  EXPECT_EQ(CallControlCallback(*Question(1), ControlEvent::kRetrieve), Status::kSuccess);
  EXPECT_EQ(std::ranges::count(Cached(1), 2), 32);
}

TEST_F(Browser, ADateInAVariableKeepsItsFieldsInRange) {
  driver.buffers[u"Data"] = {0, 0, 6, 99};
  IfrBuilder ifr = BeginForm();
  Start(ifr.Add(IfrOp::kDate, uefi::IfrDateTime{At(1, 0)}));
  EXPECT_EQ(SetDateTimeValue(*Question(1), {.year = 0x07EA, .month = 13, .day = 40}), Status::kSuccess);
  EXPECT_EQ(Cached(1), (Bytes{0xEA, 0x07, 6, 1}));
}

TEST_F(Browser, TheVariableConfigAccessKeepsAVarstoreInAVariable) {
  const std::u16string header = BuildConfigHeader(kOtherGuid, u"Plain", DevicePathOf(driver.device()));
  const char16_t* progress;
  const auto route = [&](const std::u16string& text) {
    return VarStoreConfigAccess.RouteConfig(&VarStoreConfigAccess, text.c_str(), &progress);
  };
  EXPECT_EQ(route(header + u"&OFFSET=0&WIDTH=2&VALUE=0201"), Status::kSuccess);
  EXPECT_EQ(route(header + u"&OFFSET=2&WIDTH=1&VALUE=03"), Status::kSuccess);
  EXPECT_EQ(route(header.substr(0, header.size() - 4)), Status::kNotFound);

  PoolPtr<char16_t> results;
  ASSERT_EQ(VarStoreConfigAccess.ExtractConfig(&VarStoreConfigAccess, header.c_str(), &progress,
                                               std::out_ptr(results)),
            Status::kSuccess);
  EXPECT_EQ(results.get(), header + u"&OFFSET=0&WIDTH=3&VALUE=030201");
}

TEST(SendForm, ShowsOnlyTheCallersFormsAndDoesNotNest) {
  sim::Machine machine;
  EXPECT_EQ(machine.StartDriver(), Status::kSuccess);
  sim::FormsDriver driver;
  driver.Publish(driver.BeginForms(u"Widget").Form(1, 0).Finish());
  const HiiHandle handles[] = {EngineHiiHandle, driver.hii_handle()};
  const auto send = [&](size_t count) {
    return EngineFormBrowser().SendForm(&EngineFormBrowser(), handles, count, nullptr, 0, nullptr, nullptr);
  };
  const auto top_level_drivers = [] {
    std::set<HiiHandle> drivers;
    EXPECT_EQ(ParseAllForms(), Status::kSuccess);
    for (const SetupPageRecord& page : Tables().pages) {
      if (page.hii_handle && page.parent == kRootPage && !page.flags.not_top_level)
        drivers.insert(page.hii_handle);
    }
    return drivers;
  };
  EXPECT_EQ(send(0), Status::kInvalidParameter);
  EXPECT_EQ(send(1), Status::kNotFound);

  RecordingFrontEnd front_end;
  InstalledFrontEnd = &front_end;
  front_end.run = [&] {
    EXPECT_EQ(top_level_drivers(), std::set{driver.hii_handle()});
    EXPECT_EQ(send(2), Status::kUnsupported);
  };
  machine.Run([&] { EXPECT_EQ(send(2), Status::kSuccess); });
  EXPECT_TRUE(machine.Shows(u"SendForm Unsupported"));
  machine.Press(sim::Key::kEnter);
  EXPECT_TRUE(machine.Returned());
  EXPECT_EQ(top_level_drivers().size(), 1u);
  EXPECT_FALSE(top_level_drivers().contains(driver.hii_handle()));
}

}  // namespace
}  // namespace foyer
