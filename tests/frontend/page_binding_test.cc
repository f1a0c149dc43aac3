// Page nodes keep their widgets in step with the data behind them.
#include "frontend/bridge/page_binding.h"

#include "frontend/bridge/page_def.h"
#include "frontend/bridge/page_switching.h"
#include "frontend/pages/page_frame.h"
#include "tests/frontend/setup_test.h"

namespace foyer::sim {
namespace {

using namespace std::chrono_literals;

TEST(PageBinding, AWidgetShowsItsItemAsItIsAtTheUpdate) {
  Machine machine;
  machine.EnterSetup();
  std::u16string text = u"first";
  bool hidden = false;
  NodeRef label;
  ShowAsMainPage(BlankPage().Add(
      Label([&] { return text; }).Sized(300, 30).HiddenWhen([&] { return hidden; }).Keep(label)));
  machine.Wait(100ms);
  EXPECT_SHOWS(u"first");

  // A change that a refresh found and no update followed, taken back.
  text = u"second";
  RefreshPageNodeValues(*label);
  text = u"first";
  RefreshPage(*label);
  machine.Wait(100ms);
  EXPECT_SHOWS(u"first");
  EXPECT_HIDES(u"second");

  // A change made while the node was hidden.
  hidden = true;
  RefreshPage(*label);
  text = u"third";
  hidden = false;
  RefreshPage(*label);
  machine.Wait(100ms);
  EXPECT_SHOWS(u"third");
}

TEST(PageBinding, AHiddenGroupGivesBackItsWidgetsOnceOutOfSight) {
  Machine machine;
  machine.EnterSetup();
  std::u16string text = u"first";
  bool hidden = false;
  NodeRef group, label;
  ShowAsMainPage(BlankPage().Add(Group()
                                     .Sized(300, 30)
                                     .HiddenWhen([&] { return hidden; })
                                     .GivesBackWidgetsWhenHidden()
                                     .Keep(group)
                                     .Add(Label([&] { return text; }).Sized(300, 30).Keep(label))));
  machine.Wait(100ms);
  EXPECT_SHOWS(u"first");
  ASSERT_TRUE(label->view());

  // The update that hides it leaves the widgets for a fade; the next one takes them.
  hidden = true;
  RefreshPage(*group);
  EXPECT_TRUE(label->view());
  RefreshPage(*group);
  EXPECT_FALSE(label->view());
  EXPECT_TRUE(group->view());

  text = u"second";
  hidden = false;
  RefreshPage(*group);
  machine.Wait(100ms);
  ASSERT_TRUE(label->view());
  EXPECT_SHOWS(u"second");
  EXPECT_HIDES(u"first");
}

}  // namespace
}  // namespace foyer::sim
