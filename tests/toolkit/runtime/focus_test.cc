/*
 * Exercises the focus chain, the routing of keys and the search for focusable views on a small
 * tree: page with its child a, then b and c beside page. The views are probes that note their
 * handlers in one shared list, so a test can compare the exact order of focus, blur and key calls.
 * The chain starts as page, a, b, c.
 */
#include <gtest/gtest.h>

#include "tests/sim/toolkit_screen.h"
#include "tests/toolkit/views/probe.h"
#include "toolkit/runtime/screen_manager.h"

namespace foyer {
namespace {

using sim::Key;
using Views = std::vector<CView*>;

struct Focus : testing::Test {
  // Makes each found view current, because kNext counts from the current one. This leaves the last
  // view focused and adds focus and blur notes to calls.
  Views Chain() {
    Views chain;
    for (CView* view = focus.Find(FocusKind::kFirstEnabled); view; view = focus.Find(FocusKind::kNext)) {
      focus.SetCurrent(*view);
      chain.push_back(view);
    }
    return chain;
  }

  // Members are initialised from top to bottom: the views need the screen's root and calls, and a
  // needs page.
  sim::ToolkitScreen screen;
  CFocusManager& focus = GetFocusManager();
  Calls calls;
  CView* page = &Create<Probe>(screen.root(), calls, "page").view();
  CView* a = &Create<Probe>(*page, calls, "a").view();
  CView* b = &Create<Probe>(screen.root(), calls, "b").view();
  CView* c = &Create<Probe>(screen.root(), calls, "c").view();
};

TEST_F(Focus, FindSkipsDisabledViewsAndDoesNotWrap) {
  focus.AddOrUpdate(*page, false);
  focus.AddOrUpdate(*b, false);
  // Nothing is current yet, so there is no next view either.
  EXPECT_EQ(focus.Find(FocusKind::kNext), nullptr);
  EXPECT_EQ(focus.Find(FocusKind::kFirst), page);
  EXPECT_EQ(Chain(), (Views{a, c}));
  // A disabled view can be current but gets no focus note: c is blurred and nothing follows until
  // EnsureFocus moves on to a, the only view still enabled.
  focus.SetCurrent(*b);
  EXPECT_EQ(focus.Find(FocusKind::kPrevious), a);
  focus.AddOrUpdate(*c, false);
  EXPECT_EQ(focus.Find(FocusKind::kLast), c);
  EXPECT_EQ(focus.Find(FocusKind::kLastEnabled), a);
  focus.EnsureFocus();
  EXPECT_EQ(calls, (Calls{"a focus", "a blur", "c focus", "c blur", "a focus"}));
}

TEST_F(Focus, RunsAreReorderedInsertedAndRemoved) {
  focus.Reorder(Views{b, a});
  EXPECT_EQ(Chain(), (Views{page, b, a, c}));
  const Views added{&CView::Create(*c), &CView::Create(*c)};
  focus.InsertAfter(*c, added);
  EXPECT_EQ(Chain(), (Views{page, b, a, c, added[0], added[1]}));
  // The walk above left the last added view current. Removing it clears the focus instead of
  // passing it on.
  focus.Remove(*c, added);
  EXPECT_EQ(focus.Find(FocusKind::kCurrent), nullptr);
  // Its child a leaves the chain with it.
  page->Remove();
  EXPECT_EQ(Chain(), (Views{b, c}));
}

TEST_F(Focus, KeysGoToTheFocusThenItsAncestorsElseToThePage) {
  GetScreenManager().key_fallback_view = c;
  screen.Press(Key::kEnter);
  focus.SetCurrent(*a);
  screen.Press(Key::kEnter);
  // From here a takes no key itself: the last press is noted by b and page.
  a->SetForwardKeys(true);
  screen.Press(Key::kEnter);
  EXPECT_EQ(calls, (Calls{"c key", "a focus", "a key", "page key", "b key", "page key"}));
}

// As a box about an edit that the losing view commits: it takes the focus, and gives it back when it closes.
TEST_F(Focus, AViewThatGetsTheFocusBackWhileLosingItStillLosesIt) {
  focus.SetCurrent(*a);
  bool boxed = false;
  static_cast<Probe*>(a->GetDelegate()->AsWidget())->before_handler = [&](const std::string& handler) {
    // The exchange lets only the first blur through; without it the nested SetCurrent calls would
    // come back here without end.
    if (handler != "blur" || std::exchange(boxed, true)) return;
    focus.SetCurrent(*b);
    focus.SetCurrent(*a);
  };
  // The outer blur is noted once its handler returns, but a is current again by then, so it is
  // blurred a second time before c gets the focus.
  focus.SetCurrent(*c);
  EXPECT_EQ(focus.Find(FocusKind::kCurrent), c);
  // A note is taken when its handler returns, so the blur that boxed comes after the box's own.
  EXPECT_EQ(calls,
            (Calls{"a focus", "a blur", "b focus", "b blur", "a focus", "a blur", "a blur", "c focus"}));
}

TEST_F(Focus, TreeSearchPrefersTheFocusTargetAndMovesTheHighlight) {
  CView* second = &Create<Probe>(*page, calls, "second").view();
  page->SetFocusable(false);
  EXPECT_EQ(CView::FindNextFocusable(page), a);
  EXPECT_EQ(CView::FindPrevFocusable(page), second);
  page->SetFocusRoot(true);
  // The second round has to take the highlight away from a, not just give it to second.
  for (CView* target : {a, second}) {
    page->SetFocusTarget(target);
    page->UpdateFocusedChild();
  }
  EXPECT_EQ(CView::FindNextFocusable(page), second);
  EXPECT_FALSE(a->GetFocusHighlight());
  EXPECT_TRUE(second->GetDelegate()->AsWidget()->focus_highlighted());
  page->SetVisible(false);
  EXPECT_EQ(CView::FindNextFocusable(page), b);
}

}  // namespace
}  // namespace foyer
