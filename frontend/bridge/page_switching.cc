#include "frontend/bridge/page_switching.h"

#include <utility>

#include "frontend/bridge/hints.h"
#include "frontend/bridge/on_screen_keyboard.h"
#include "frontend/bridge/page_binding.h"
#include "frontend/bridge/per_entry.h"
#include "platform/support/scoped_value.h"
#include "toolkit/runtime/front_end_calls.h"
#include "toolkit/runtime/listener_node.h"
#include "toolkit/runtime/pointer_dispatcher.h"
#include "toolkit/runtime/screen_manager.h"
#include "toolkit/runtime/timer.h"

namespace foyer {
namespace {

constexpr uint32_t kTicksPerSecond = 10;

struct ShownPages {
  SharedNode top;
  SharedNode backdrop;  // The last full page; the same as `top` unless that is an overlay.
  SharedNode main;
  Timer timer;
  SharedNode requested;  // Empty when nothing is asked for.
  NodeRef requested_focus;
  std::function<void()> close_panel;  // Empty when no panel is open.
};

ShownPages& Pages() { return PerEntry<ShownPages>(); }

bool CanTakeFocus(const CView* view) {
  return view && view->GetFocusable() && view->GetEnabled() && view->IsShown();
}

void TakeKeyboardFrom(PageNode& page) {
  if (CView* focus = GetFocusManager().Find(FocusKind::kCurrent)) page.RememberFocus(focus);
  ResetPointerListeners();
  // The widget that loses the focus may still commit an edit, and even show a box about it.
  ClearFocusChain();
  page.has_keyboard = false;
}

// What is out of sight is hidden, so that it costs no drawing.
void PutOnTop(const SharedNode& page) {
  ShownPages& pages = Pages();
  const SharedNode backdrop = page->overlay ? pages.backdrop : page;
  for (const SharedNode& old : {pages.top, pages.backdrop}) {
    if (old && old != page && old != backdrop && old->view()) old->view()->SetVisible(false);
  }
  pages.top = page;
  pages.backdrop = backdrop;
  page->has_keyboard = true;
}

void FollowWithTimer(CView& view) {
  Timer& timer = Pages().timer;
  if (timer.armed()) {
    timer.MoveTo(view);
  } else {
    timer.StartForView(view, kTicksPerSecond, 0);
  }
}

void RestoreFocus(PageNode& page) {
  if (CanTakeFocus(GetFocusManager().Find(FocusKind::kCurrent))) return;
  if (CanTakeFocus(page.last_focus())) {
    SetKeyFocus(*page.last_focus());
  } else {
    FocusPageNode(page);
  }
}

}  // namespace

void ShowPageNode(const SharedNode& shown, const NodeRef& focus) {
  // The argument may be one of the references that change below, so keep a copy of our own.
  const SharedNode page = shown;  // NOLINT(performance-unnecessary-copy-initialization)
  if (!page) return;
  HideHint();
  const bool switching = !IsShownPage(page);
  if (switching) {
    ClosePanel();
    if (const SharedNode old = Pages().top) TakeKeyboardFrom(*old);
    PutOnTop(page);
  }

  RefreshPageNodeValues(*page);
  CreatePageWidgets(*page);
  CView* view = page->view();
  if (!view) return;
  if (switching) {
    view->SetVisible(true);
    view->BringToFront();
    // A message, a question or another box: no key pressed before it was drawn may answer it. One that is
    // shown again, after a box that it opened, has been answered by keys in sight.
    if (page->overlay && !std::exchange(page->was_shown, true)) GetScreenManager().opened_box = view;
  }
  FollowWithTimer(*view);
  GetScreenManager().key_fallback_view = view;
  if (!focus || !FocusPageNode(*focus)) RestoreFocus(*page);
  OskFollowPage(page->overlay);
}

void RequestPageShow(const SharedNode& page, const NodeRef& focus) {
  Pages().requested = page;
  Pages().requested_focus = focus;
}

void ShowRequestedPage() {
  ShownPages& pages = Pages();
  if (!pages.requested) return;
  // Forgotten first, so that what the page asks for while it is shown waits for the next pass.
  const SharedNode page = std::exchange(pages.requested, nullptr);
  ShowPageNode(page, std::exchange(pages.requested_focus, {}));
}

void SettleNewScreen() {
  CScreenManager& screen = GetScreenManager();
  screen.opened_box = screen.root();
}

const SharedNode& LastShownNode() { return Pages().top; }

const SharedNode& MainPage() { return Pages().main; }

void SetMainPage(SharedNode page) { Pages().main = std::move(page); }

void ShowAsMainPage(const SharedNode& page) {
  SetMainPage(page);
  ReturnToMainPage();
}

void ReturnToMainPage() { ShowPageNode(MainPage()); }

void RunModalBox(const SharedNode& page, const NodeRef& focus) {
  const SharedNode top = Pages().top;
  const SharedNode backdrop = Pages().backdrop;
  {
    ScopedValue modal(ModalBoxActive, true);
    ShowPageNode(page, focus);
    DropPointerPress();  // The press that opened the box is not a click in it.
    RunModalLoop();
    GetApplication().modal_quit = false;  // A box that opened this one goes on.
  }
  if (backdrop != Pages().backdrop) ShowPageNode(backdrop);
  ShowPageNode(top);
}

void CloseDialog() {
  const ShownPages& pages = Pages();
  if (ModalBoxActive) {
    GetApplication().modal_quit = true;
  } else if (pages.top && pages.top->overlay && pages.backdrop) {
    ShowPageNode(pages.backdrop);
  } else {
    ReturnToMainPage();
  }
}

void OpenPanel(std::function<void()> close) {
  ClosePanel();
  Pages().close_panel = std::move(close);
}

bool ClosePanel() {
  // Forgotten first: closing may refresh the page, which may ask again.
  const std::function<void()> close = std::exchange(Pages().close_panel, nullptr);
  if (close) close();
  return static_cast<bool>(close);
}

bool FocusPageNode(PageNode& node) {
  FillPageNode(node);
  CView* view = node.view();
  if (!view) return false;
  CView* target = view;
  if (!view->GetFocusable()) {
    target = CView::FindNextFocusable(view->GetFocusTarget());
    if (!target || !target->IsInside(*view)) target = CView::FindNextFocusable(view->GetFirstChild());
  }
  if (!target || !target->GetEnabled()) return false;

  node.root().RememberFocus(target);
  if (!node.root().has_keyboard) return true;
  const WeakRef<CView> focused = target;
  SetKeyFocus(*target);
  FlushDirtyQueue();
  if (focused) {
    CurrentFocusedView = focused;
    focused->PostEventUp(ViewEventCode::kRevealFocus);
  }
  return true;
}

void CommitPendingEdit() {
  if (CView* focus = GetFocusManager().Find(FocusKind::kCurrent)) SetKeyFocus(*focus);
}

void RefreshShownPages() {
  const SharedNode top = Pages().top;
  if (!top) return;
  if (Pages().backdrop && Pages().backdrop != top) RefreshPage(*Pages().backdrop);
  RefreshPage(*top);
  RestoreFocus(*top);
}

}  // namespace foyer
