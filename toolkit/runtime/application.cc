#include "toolkit/runtime/application.h"

#include "engine/forms/parser/package_changes.h"
#include "platform/support/protocol.h"
#include "toolkit/runtime/animation.h"
#include "toolkit/runtime/front_end_calls.h"
#include "toolkit/runtime/listener_node.h"
#include "toolkit/runtime/pointer_dispatcher.h"
#include "toolkit/runtime/screen_manager.h"
#include "toolkit/runtime/timer.h"

namespace foyer {
namespace {

// What the passes of both loops begin with.
void DrawAndDispatch() {
  Application& application = GetApplication();
  CScreenManager& screen = GetScreenManager();
  screen.Update();
  if (const CView* box = std::exchange(screen.opened_box, nullptr).get(); box && box->IsShown())
    SettleOpenedBox();
  AnimationTick();
  // Once laid out again, what moved under a pointer at rest takes the hover from what moved away.
  if (std::exchange(application.views_moved, false)) GetPointerDispatcher().RefreshHover();
  application.views_moved = PollKeys() || AnyAnimationRunning();
  PollPointer();
  RunTimers();
}

}  // namespace

Application& GetApplication() {
  static Application application{
      .key_code_input = HandleProtocol<KeyCodeProtocol>(System().console_in_handle),
      .text_input = HandleProtocol<uefi::SimpleTextInputExProtocol>(System().console_in_handle),
  };
  return application;
}

void RunMainLoop() {
  Application& application = GetApplication();
  application.main_quit = false;
  do {
    DrawAndDispatch();
    TheToolkitHost().ShowRequestedPage();
    ApplyPackageNotifications();
    FlushDirtyQueue();
    if (application.pointer_adapter) application.pointer_adapter->EndOfPass();
  } while (!application.main_quit);
}

void RunModalLoop() {
  if (ModalSinglePass) return DrawOneFrame();
  Application& application = GetApplication();
  application.modal_quit = false;
  do {
    DrawAndDispatch();
    FlushDirtyQueue();
  } while (!application.modal_quit);
}

void DrawOneFrame() {
  GetScreenManager().Update();
  FlushDirtyQueue();
}

}  // namespace foyer
