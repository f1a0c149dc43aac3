// The root widget of a dialog: arrows and Tab go round its own widgets, and never leave it.
#pragma once

#include "toolkit/containers/page_container.h"

namespace foyer {

class CSlidingPageContainer : public CPageContainer {
 public:
  using CPageContainer::CPageContainer;

  void OnEvent(ViewEventCode code) override;
};

}  // namespace foyer
