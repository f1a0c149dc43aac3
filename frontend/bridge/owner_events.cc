#include "frontend/bridge/owner_events.h"

#include "frontend/bridge/function_keys.h"
#include "frontend/bridge/on_screen_keyboard.h"
#include "frontend/bridge/page_switching.h"
#include "toolkit/runtime/front_end_calls.h"

namespace foyer {
namespace {

bool IsKey(OwnerEventCode code) {
  using enum OwnerEventCode;
  return code != kNavigation && code != kActivate && code != kEscape && code != kPageNotice &&
         (code < kFocusGained || code > kLabelClick);
}

bool RunHandlers(const PageNode& node, const OwnerEvent& event) {
  bool handled = false;
  for (const auto& [code, handler] : node.item.handlers) {
    if (code != event.code) continue;
    handler(event);
    handled = true;
  }
  return handled;
}

// Esc closes the top layer and only that one. An item's own use of it comes first, as a field's edit; then
// the on-screen keyboard that a field brought up; then a panel over the page; then the page's or the dialog's
// own Esc. A list box's Esc is the page's.
void Escape(PageNode& node, PageNode& page, const OwnerEvent& event) {
  if (&node != &page && RunHandlers(node, event)) return;
  if (&node != &page && node.type != WidgetTypeId::kListBox) return;
  if (!OskPutAwayFromField() && !ClosePanel()) RunHandlers(page, event);
}

}  // namespace

// A list box reports even its choices only when it has a callback.
bool WantsOwnerCallback(const PageNode& node) {
  return !node.parent() || !node.item.handlers.empty() || node.item.key_handler ||
         node.type == WidgetTypeId::kListBox;
}

void OnPageNodeEvent(PageNode& node, const OwnerEvent& event) {
  // A handler may close the page whose state it works on.
  const SharedNode page = node.root().shared_from_this();

  if (event.code == OwnerEventCode::kEscape) return Escape(node, *page, event);
  if (!IsKey(event.code)) {
    RunHandlers(node, event);
    return;
  }

  const EngineKeyData key = GetApplication().current_key;
  if (node.item.key_handler && node.item.key_handler(event)) {
    if (bool* handled = event.handled()) *handled = true;  // So that the page above does not see it too.
    return;
  }
  if (&node == page.get() && (!ModalBoxActive || key.scan_code == uefi::ScanCode::kF12))
    FunctionKeyDispatch(key);
}

}  // namespace foyer
