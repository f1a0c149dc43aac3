/*
 * Destroys widgets at awkward moments: inside their own handlers, while they report to an owner,
 * and together with the whole desktop. Weak references tell whether the widget is gone, and the
 * recorded calls tell whether anything reached it afterwards. Input goes on after the removal,
 * since a leftover timer, focus or pointer target would show only then.
 */
#include <gtest/gtest.h>

#include "tests/sim/toolkit_screen.h"
#include "tests/toolkit/views/probe.h"
#include "toolkit/runtime/timer.h"

namespace foyer {
namespace {

using namespace std::chrono_literals;
using sim::Key;
using sim::ToolkitScreen;

// Holds everything that can refer to a view from outside.
struct Busy : Probe {
  Busy(CView& parent, Calls& calls) : Probe(parent, calls, "busy", {0, 0, 100, 100}) {
    view_timer.StartForView(view(), 5, 0);
    timer.Start(view(), 5, [this] { Note("tick"); });
    view().AddListener(view(), kXChanged, [this] { Note("listener"); });
  }

  Timer view_timer;
  Timer timer;
  CAnimation animation{view(), *this, {.duration = 1000}};
};

TEST(Lifetime, AViewMayBeDestroyedInAnyOfItsHandlers) {
  ToolkitScreen screen;
  for (const std::string fatal : {"focus", "hover", "down", "drag", "timer", "tick", "step", "listener",
                                  "key", "leave", "up", "click", "third", "elsewhere", "blur"}) {
    for (const bool with_parent : {false, true}) {
      SCOPED_TRACE(fatal);
      Calls calls, other_calls;
      CView& page = CView::Create(screen.root());
      Probe& other = Create<Probe>(page, other_calls, "other", Rect{200, 0, 300, 100});
      CView& parent = Create<CWidget>(page).view();
      const WeakRef<Busy> busy = &Create<Busy>(parent, calls);
      // Runs at the start of each handler, through Note, and removes the widget or its parent
      // while that handler is still on the stack.
      busy->before_handler = [&](const std::string& handler) {
        if (handler == fatal) (with_parent ? parent : busy->view()).Remove();
      };

      SetKeyFocus(busy->view());
      screen.MoveTo({10, 10});
      screen.ButtonDown();
      // The handler under test may already have destroyed the widget, so each direct use asks the
      // weak reference first.
      if (busy) busy->drag_tracker().Begin();
      if (busy) busy->animation.Start();
      screen.MoveTo({20, 20});
      screen.Wait(600ms);
      screen.Press(Key::kEnter);
      screen.MoveTo({20, 500});
      screen.ButtonUp();
      if (busy) busy->view().SetPosition({});
      screen.Click(Point{10, 10});
      screen.Click(Point{10, 10}, PointerAction::kThird);
      screen.Click(other.view());

      EXPECT_FALSE(busy);
      // An event that reached the widget after its removal would have been added behind this one.
      EXPECT_EQ(calls.back(), "busy " + fatal);
      GetFocusManager().EnsureFocus();
      EXPECT_EQ(GetFocusManager().Find(FocusKind::kCurrent), &other.view());
      // `other` refers to other_calls, so it must go before that vector does at the end of the
      // round.
      page.Remove();
    }
  }
}

struct Button : CWidget {
  using CWidget::CWidget;
  void OnClick(const PointerEvent&) override { Report(OwnerEventCode::kActivate); }
};

struct Picker : CWidget {
  Picker(CView& parent, std::vector<bool>& results) : CWidget(parent) {
    auto& button = Create<Button>(view());
    button.view().SetSize({50, 50});
    button.SetFocusable(true);
    OwnInner(button, [this, &results](const OwnerEvent&) {
      // The owner removes the picker during the first call, so `results` has to live outside it,
      // and the second call must find no callback to run.
      results.push_back(NotifyOwner(OwnerEventCode::kActivate, Value(7)));
      results.push_back(NotifyOwner(OwnerEventCode::kPageNotice, PageNotice::kVisible));
    });
  }
};

TEST(Lifetime, AnOwnerMayDestroyAWidgetThatReportsForAnInnerOne) {
  ToolkitScreen screen;
  std::vector<bool> results;
  const WeakRef<Picker> picker = &Create<Picker>(screen.root(), results);
  std::vector<uint64_t> reported;
  picker->SetOwnerCallback([&](OwnerContext*, const OwnerEvent& event) {
    // Unsets the callback that is running and then removes its widget, so the captures and the
    // event must outlast both steps.
    picker->SetOwnerCallback(nullptr);
    picker->view().Remove();
    reported.push_back(*event.number());
  });
  screen.Click(Point{10, 10});
  EXPECT_EQ(reported, std::vector<uint64_t>{7});
  EXPECT_EQ(results, (std::vector{false, false}));
  EXPECT_FALSE(picker);
}

TEST(Lifetime, ANewDesktopDestroysTheOldOne) {
  ToolkitScreen screen;
  Calls calls;
  const WeakRef<Busy> busy = &Create<Busy>(screen.root(), calls);
  SetKeyFocus(busy->view());
  screen.Reopen();
  screen.Press(Key::kEnter);
  screen.Wait(1s);
  EXPECT_FALSE(busy);
  // The old desktop goes without a blur, and neither the key nor the timers reach the widget
  // afterwards.
  EXPECT_EQ(calls, Calls{"busy focus"});
}

}  // namespace
}  // namespace foyer
