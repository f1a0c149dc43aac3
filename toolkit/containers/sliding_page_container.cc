#include "toolkit/containers/sliding_page_container.h"

namespace foyer {

void CSlidingPageContainer::OnEvent(ViewEventCode code) {
  if (const auto direction = code == ViewEventCode::kTab ? Direction::kForward : DirectionOf(code)) {
    FocusIfFound(FindBesideFocus(view(), *direction, /*wrap=*/true));
  } else if (code == ViewEventCode::kFocusGained) {
    AdoptFocus(view());
    view().UpdateFocusedChild();
  }
}

}  // namespace foyer
