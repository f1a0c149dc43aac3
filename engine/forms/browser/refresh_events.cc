#include "engine/forms/browser/refresh_events.h"

#include <list>

#include "engine/core/front_end.h"
#include "engine/forms/browser/callbacks.h"
#include "engine/forms/browser/varstore_access.h"
#include "platform/support/event.h"

namespace foyer {
namespace {

struct Watch {
  SharedControl control;
  bool marked = false;
  Event event;
};

std::list<Watch>& Watches() {
  static std::list<Watch> watches;
  return watches;
}

bool any_marked = false;

std::vector<SharedControl> TakeMarkedControls() {
  const ScopedTpl no_signals(uefi::Tpl::kCallback);
  any_marked = false;
  std::vector<SharedControl> controls;
  for (Watch& watch : Watches()) {
    if (std::exchange(watch.marked, false)) controls.push_back(watch.control);
  }
  return controls;
}

}  // namespace

Status RegisterRefreshEvent(const SharedControl& control) {
  if (!control->flags.has_refresh_id) return Status::kSuccess;
  const Opcode refresh_id = control->opcode.FindInScope(IfrOp::kRefreshId);
  if (!refresh_id) return Status::kSuccess;
  Watch& watch = Watches().emplace_back(control);
  watch.event = TRY(Event::OnGroup(refresh_id.As<uefi::IfrRefreshId>().event_group,
                                   [&watch] { watch.marked = any_marked = true; }));
  return Status::kSuccess;
}

void RefreshMarkedControls() {
  if (!any_marked) return;
  for (const SharedControl& control : TakeMarkedControls()) {
    IgnoreStatus(RefreshControlFromVariable(*control));
    if (control->flags.interactive) {
      SnapshotOldValue(control.get());
      IgnoreStatus(CallControlCallback(*control, ControlEvent::kChanging));
    }
    TheFrontEnd().OnControlRefreshed(*control);
  }
}

void CloseRefreshEvents(HiiHandle handle) {
  Watches().remove_if([handle](const Watch& watch) { return watch.control->hii_handle == handle; });
}

void CloseAllRefreshEvents() { Watches().clear(); }

}  // namespace foyer
