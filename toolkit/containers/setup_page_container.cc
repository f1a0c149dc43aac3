/*
 * Sends Left and Right to the tab bar, passes Tab up, and takes the focus in when it is gained. A
 * gain of focus ends in ReportFocus, which tells the owner which widget of the inner page holds
 * it.
 */
#include "toolkit/containers/setup_page_container.h"

#include "platform/support/scoped_value.h"
#include "toolkit/containers/horizontal_list_container.h"

namespace foyer {

CZevoSetupPageContainer::CZevoSetupPageContainer(CView& parent) : CPageContainer(parent) {
  SetClassId(&kClassId);
}

void CZevoSetupPageContainer::OnEvent(ViewEventCode code) {
  switch (code) {
    case ViewEventCode::kLeft:
    case ViewEventCode::kRight:
      return GiveToTabBar(*NavigationKeyOf(code));
    case ViewEventCode::kTab:
      return view().PostEventUp(code);
    case ViewEventCode::kFocusGained:
      AdoptFocus(view());
      view().UpdateFocusedChild();
      return ReportFocus();
    default:
      return;
  }
}

void CZevoSetupPageContainer::GiveToTabBar(KeyKind key) {
  if (tab_bar_has_key_) return;  // A bar that does not wrap passes the key back up from its last tab.
  // Set for as long as child.OnKey runs, so that a key coming back up during that call stops at
  // the check above.
  ScopedValue busy(tab_bar_has_key_, true);
  for (CView& child : view().children()) {
    if (!child.GetDelegate() || !child.GetDelegate()->IsClass(&CHorizontalListContainer::kClassId)) continue;
    child.OnKey(key);
    return;
  }
}

void CZevoSetupPageContainer::ReportFocus() {
  const CView* page = view().GetFocusTarget();
  if (!page || !page->GetDelegate() || !page->GetDelegate()->IsClass(&CPageContainer::kClassId)) return;
  const CView* focus = page->GetFocusTarget();
  while (focus && focus->GetFocusTarget()) focus = focus->GetFocusTarget();
  // The walk has ended at the innermost focus target. A page without one, or a target that is no
  // widget, reports nothing.
  if (const CWidget* widget = focus && focus->GetDelegate() ? focus->GetDelegate()->AsWidget() : nullptr)
    NotifyOwner(OwnerEventCode::kFocusMoved, widget->GetOwnerContext());
}

}  // namespace foyer
