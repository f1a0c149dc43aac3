#include "engine/forms/browser/callbacks.h"
#include "engine/forms/expressions/conditions.h"
#include "engine/forms/parser/package_changes.h"
#include "platform/support/event.h"
#include "tests/engine/forms/forms_fixture.h"

namespace foyer {
namespace {

using Events = std::vector<std::string>;

class DynamicPages : public FormsTest {
 protected:
  DynamicPages() { driver.buffers[u"Data"] = {5, 6}; }

  // Form 1 has question 1; each further form has the question of its own id.
  void Publish(std::initializer_list<uefi::FormId> further_forms = {}) {
    IfrBuilder ifr = BeginForm();
    ifr.Numeric(At(1, 0, uefi::IfrQuestion::kCallback)).Default(9).End().End();
    for (const uefi::FormId form : further_forms) ifr.Form(form, 0).Numeric(At(form, 1)).End().End();
    driver.Publish(ifr.Finish());
  }

  Events Drain() {
    ApplyPackageNotifications();
    return std::exchange(front_end.events, {});
  }
};

TEST_F(DynamicPages, ALateDriverGetsPagesValuesAndDefaults) {
  Start();
  Publish({2});
  EXPECT_EQ(PagesOf(driver), 0u);
  EXPECT_EQ(Drain(), (Events{"build form 1", "build form 2", "rebind"}));
  EXPECT_EQ(ListedDrivers(), 1u);
  EXPECT_EQ(Value(1), 5u);
  EXPECT_EQ(StandardDefaults->Value(Question(1)->variable)[0], 9);
  EXPECT_EQ(Drain(), Events{});
}

TEST_F(DynamicPages, AnUpdateKeepsPagesAndEditsAndShowsThePageAgain) {
  Publish({2, 3});
  Start();
  const SharedControl old = Question(3);
  const size_t variables = Tables().variables.size();
  CurrentPageIndex = Page(3).index;
  EXPECT_EQ(Edit(3, 42), Status::kSuccess);

  Publish({4});
  Publish({4, 3});
  EXPECT_EQ(Drain(), (Events{"remove form 1", "remove form 2", "remove form 3", "build form 1",
                             "build form 4", "build form 3", "rebind", "show form 3"}));
  EXPECT_EQ(Page(3).index, CurrentPageIndex);
  EXPECT_EQ(Value(3), 42u);
  EXPECT_EQ(Tables().variables.size(), variables);
  EXPECT_EQ(ListedDrivers(), 1u);
  EXPECT_EQ(FindControl(old->key()), Question(3));
  EXPECT_EQ(old->hii_handle, nullptr);
  EXPECT_EQ(IfrGetQuestionWidth(old->opcode), 1u);
}

TEST_F(DynamicPages, TheNewestWordOfABatchDecides) {
  Start();
  Publish();
  driver.Withdraw();
  EXPECT_EQ(Drain(), Events{});

  Publish();
  Publish({2});
  EXPECT_EQ(Drain(), (Events{"build form 1", "build form 2", "rebind"}));

  EXPECT_EQ(Edit(1, 42), Status::kSuccess);
  driver.Withdraw();
  driver.buffers[u"Data"] = {7, 7};
  Publish({3});
  Drain();
  EXPECT_EQ(PagesOf(driver), 2u);
  EXPECT_EQ(Value(1), 7u);
  EXPECT_EQ(ListedDrivers(), 1u);
}

TEST_F(DynamicPages, ADriverMayUpdateOrWithdrawInsideItsCallback) {
  Publish();
  Start();
  CurrentPageIndex = Page(1).index;
  DefaultParentPage = kRootPage;
  driver.on_callback = [&](sim::FormsDriver::Call) {
    Publish({2});
    ApplyPackageNotifications();  // As the main loop of a setup that the driver opens would.
    EXPECT_EQ(PagesOf(driver), 2u);
    return Status::kSuccess;
  };
  EXPECT_EQ(Edit(1, 8), Status::kSuccess);
  EXPECT_EQ(Drain().back(), "show form 1");
  EXPECT_EQ(Value(1), 8u);

  const SharedControl shown = Question(1);
  driver.on_callback = [&](sim::FormsDriver::Call) {
    driver.Withdraw();
    return Status::kSuccess;
  };
  EXPECT_EQ(Edit(1, 3), Status::kSuccess);
  EXPECT_EQ(Drain(), (Events{"remove form 1", "remove form 2", "rebind", "show form 0"}));
  EXPECT_EQ(ListedDrivers(), 0u);
  EXPECT_EQ(FindControl(shown->key()), nullptr);
  EXPECT_TRUE(Failed(CallControlCallback(*shown, ControlEvent::kChanging)));
}

TEST_F(DynamicPages, ComingAndGoingDoesNotGrowTheTables) {
  Start();
  const auto sizes_after_a_visit = [&] {
    Publish({2});
    Drain();
    driver.Withdraw();
    Drain();
    return std::tuple(Tables().pages.size(), Tables().variables.size(),
                      GetPageRecord(kRootPage)->controls.size());
  };
  const auto first = sizes_after_a_visit();
  EXPECT_EQ(sizes_after_a_visit(), first);
}

TEST_F(DynamicPages, ARefreshEventRereadsTheControlAtTheNextDrain) {
  IfrBuilder ifr = BeginForm();
  ifr.Numeric(At(1, 0)).Add(IfrOp::kRefreshId, uefi::IfrRefreshId{.event_group = kOtherGuid}).End();
  ifr.Numeric(At(2, 1));
  Start(ifr);
  driver.buffers[u"Data"] = {50, 60};
  SignalEventGroup(kOtherGuid);
  EXPECT_EQ(Value(1), 5u);
  EXPECT_EQ(Drain(), Events{"refreshed"});
  EXPECT_EQ(Cached(1), (Bytes{50, 6}));

  SignalEventGroup(kOtherGuid);
  driver.Withdraw();
  EXPECT_EQ(Drain(), (Events{"remove form 1", "rebind"}));
  SignalEventGroup(kOtherGuid);
  EXPECT_EQ(Drain(), Events{});
}

}  // namespace
}  // namespace foyer
