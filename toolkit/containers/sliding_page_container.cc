#include "toolkit/containers/sliding_page_container.h"

namespace foyer {

void CSlidingPageContainer::OnEvent(ViewEventCode code) {
  if (const auto direction = code == ViewEventCode::kTab ? Direction::kForward : DirectionOf(code)) {
    // Inside a group that passes everything on, the item's siblings are only those of that group.
    // Tab follows the whole focus chain, into groups too, so that it reaches every item in turn.
    const CView* target = view().GetFocusTarget();
    if (code == ViewEventCode::kTab || (target && target->GetDelegateAncestor() != &view())) {
      OnKey(*NavigationKeyOf(code));
    } else {
      FocusIfFound(FindBesideFocus(view(), *direction, /*wrap=*/true));
    }
  } else if (code == ViewEventCode::kFocusGained) {
    AdoptFocus(view());
    view().UpdateFocusedChild();
  }
}

}  // namespace foyer
