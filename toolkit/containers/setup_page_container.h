// The root widget of the setup page, which has a tab bar.
#pragma once

#include "toolkit/containers/page_container.h"

namespace foyer {

// Left and Right go to the tab bar. When the focus moves within a page inside it, its owner hears
// kFocusMoved.
class CZevoSetupPageContainer : public CPageContainer {
 public:
  static constexpr ClassId kClassId{u"CZevoSetupPageContainer"};

  explicit CZevoSetupPageContainer(CView& parent);

  bool OnKey(KeyKind) override { return false; }
  void OnEvent(ViewEventCode code) override;

 private:
  void GiveToTabBar(KeyKind key);
  void ReportFocus();

  bool tab_bar_has_key_ = false;
};

}  // namespace foyer
