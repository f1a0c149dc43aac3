#include "toolkit/runtime/desktop.h"

#include "toolkit/runtime/focus_manager.h"
#include "toolkit/runtime/pointer_dispatcher.h"
#include "toolkit/runtime/screen_blitter.h"
#include "toolkit/runtime/screen_manager.h"
#include "toolkit/text/cursor_element.h"
#include "toolkit/text/text_box.h"

namespace foyer {
namespace {

struct OpenViews {
  Ref<CView> screen_root;
  WeakRef<CDesktop> desktop;
};

OpenViews& GetOpenViews() {
  static OpenViews views;
  return views;
}

}  // namespace

CDesktop::CDesktop(CView& screen_root) : CElement(screen_root), help_box_(&Create<CTextBox>(screen_root)) {
  view().SetSize(screen_root.GetSize());
}

CDesktop& OpenDesktop(uefi::GraphicsOutputProtocol& output) {
  CloseDesktop();
  GetScreenBlitter().SetOutput(&output);
  const Size size = GetScreenBlitter().screen_size();
  const Ref<CView> root = CView::CreateRoot();
  root->SetSize(size);
  CDesktop& desktop = Create<CDesktop>(*root);
  CView& cursor = InitCursorElement(*root).view();
  cursor.SetPosition({size.width / 2, size.height / 2});

  GetOpenViews() = {.screen_root = root, .desktop = &desktop};
  GetScreenManager().SetRoot(root.get());
  GetScreenManager().cursor_view = &cursor;
  GetPointerDispatcher().SetRoot(&desktop.view());
  return desktop;
}

void CloseDesktop() {
  GetPointerDispatcher().SetRoot(nullptr);
  GetScreenManager().SetRoot(nullptr);
  GetScreenBlitter().SetOutput(nullptr);
  GetOpenViews() = {};
  ClearFocusChain();
}

CDesktop* GetDesktopObject() { return GetOpenViews().desktop.get(); }

}  // namespace foyer
