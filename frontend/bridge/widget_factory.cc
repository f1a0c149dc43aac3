#include "frontend/bridge/widget_factory.h"

#include "toolkit/containers/flow_container.h"
#include "toolkit/containers/horizontal_scroller.h"
#include "toolkit/containers/page_container.h"
#include "toolkit/containers/setup_page_container.h"
#include "toolkit/containers/sliding_page_container.h"
#include "toolkit/containers/tree_node_container.h"
#include "toolkit/containers/vertical_list_container.h"
#include "toolkit/runtime/desktop.h"

namespace foyer {

CView* WidgetFactoryCreate(WidgetTypeId type, CView& parent) {
  using enum WidgetTypeId;
  switch (type) {
    case kBareView: {
      CView& view = CView::Create(parent);
      view.SetSize(GetDesktopObject()->screen_size());
      return &view;
    }
    // TODO(widgets): CLabel
    // TODO(widgets): CTextButton
    // TODO(widgets): CTwoOptionSwitch
    // TODO(widgets): CListBox
    // TODO(widgets): CStateImage
    // TODO(widgets): CEditBox
    // TODO(widgets): CComboBox
    // TODO(widgets): CScaleGauge
    // TODO(widgets): CDatePicker
    // TODO(widgets): CTimePicker
    // TODO(widgets): CProgressBar
    // TODO(widgets): CClickableLabel
    // TODO(widgets): CTextArea
    // TODO(widgets): CClock
    // TODO(widgets): CLineGraph
    // TODO(widgets): CTitledImage
    // TODO(widgets): CSeparator
    // TODO(widgets): CFrameAnimation
    // TODO(widgets): CAnimatedImageButton
    // TODO(widgets): CImageCheckButton
    // TODO(widgets): CIconButton
    case kPageContainer:
      return &Create<CPageContainer>(parent).view();
    case kVerticalListContainer:
      return &Create<CVerticalListContainer>(parent).view();
    // TODO(widgets): CHorizontalListContainer
    // TODO(widgets): CPackContainer
    // TODO(widgets): CSlideInPanel
    case kFlowContainer:
      return &Create<CFlowContainer>(parent).view();
    case kHorizontalScroller:
      return &Create<CHorizontalScroller>(parent).view();
    case kTreeNodeContainer:
      return &Create<CTreeNodeContainer>(parent).view();
    // TODO(widgets): CFanCurveChart
    case kSlidingPageContainer:
      return &Create<CSlidingPageContainer>(parent).view();
    case kZevoSetupPageContainer:
      return &Create<CZevoSetupPageContainer>(parent).view();
    default:
      return nullptr;
  }
}

}  // namespace foyer
