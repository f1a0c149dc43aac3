#include "frontend/bridge/widget_factory.h"

#include "toolkit/containers/fan_curve_chart.h"
#include "toolkit/containers/flow_container.h"
#include "toolkit/containers/horizontal_list_container.h"
#include "toolkit/containers/horizontal_scroller.h"
#include "toolkit/containers/pack_container.h"
#include "toolkit/containers/page_container.h"
#include "toolkit/containers/setup_page_container.h"
#include "toolkit/containers/slide_in_panel.h"
#include "toolkit/containers/sliding_page_container.h"
#include "toolkit/containers/titled_image.h"
#include "toolkit/containers/tree_node_container.h"
#include "toolkit/containers/vertical_list_container.h"
#include "toolkit/runtime/desktop.h"
#include "toolkit/widgets/animated_image_button.h"
#include "toolkit/widgets/clickable_label.h"
#include "toolkit/widgets/clock.h"
#include "toolkit/widgets/combo_box.h"
#include "toolkit/widgets/date_picker.h"
#include "toolkit/widgets/edit_box.h"
#include "toolkit/widgets/frame_animation.h"
#include "toolkit/widgets/icon_button.h"
#include "toolkit/widgets/image_check_button.h"
#include "toolkit/widgets/label.h"
#include "toolkit/widgets/line_graph.h"
#include "toolkit/widgets/list_box.h"
#include "toolkit/widgets/progress_bar.h"
#include "toolkit/widgets/scale_gauge.h"
#include "toolkit/widgets/separator.h"
#include "toolkit/widgets/state_image.h"
#include "toolkit/widgets/text_area.h"
#include "toolkit/widgets/text_button.h"
#include "toolkit/widgets/time_picker.h"
#include "toolkit/widgets/two_option_switch.h"

namespace foyer {

CView* WidgetFactoryCreate(WidgetTypeId type, CView& parent) {
  using enum WidgetTypeId;
  switch (type) {
    case kBareView: {
      CView& view = CView::Create(parent);
      view.SetSize(GetDesktopObject()->screen_size());
      return &view;
    }
    case kLabel:
      return &Create<CLabel>(parent).view();
    case kTextButton:
      return &Create<CTextButton>(parent).view();
    case kTwoOptionSwitch:
      return &Create<CTwoOptionSwitch>(parent).view();
    case kListBox:
      return &Create<CListBox>(parent).view();
    case kStateImage:
      return &Create<CStateImage>(parent).view();
    case kEditBox:
      return &Create<CEditBox>(parent).view();
    case kComboBox:
      return &Create<CComboBox>(parent).view();
    case kScaleGauge:
      return &Create<CScaleGauge>(parent).view();
    case kDatePicker:
      return &Create<CDatePicker>(parent).view();
    case kTimePicker:
      return &Create<CTimePicker>(parent).view();
    case kProgressBar:
      return &Create<CProgressBar>(parent).view();
    case kClickableLabel:
      return &Create<CClickableLabel>(parent).view();
    case kTextArea:
      return &Create<CTextArea>(parent).view();
    case kClock:
      return &Create<CClock>(parent).view();
    case kLineGraph:
      return &Create<CLineGraph>(parent).view();
    case kTitledImage:
      return &Create<CTitledImage>(parent).view();
    case kSeparator:
      return &Create<CSeparator>(parent).view();
    case kFrameAnimation:
      return &Create<CFrameAnimation>(parent).view();
    case kAnimatedImageButton:
      return &Create<CAnimatedImageButton>(parent).view();
    case kImageCheckButton:
      return &Create<CImageCheckButton>(parent).view();
    case kIconButton:
      return &Create<CIconButton>(parent).view();
    case kPageContainer:
      return &Create<CPageContainer>(parent).view();
    case kVerticalListContainer:
      return &Create<CVerticalListContainer>(parent).view();
    case kHorizontalListContainer:
      return &Create<CHorizontalListContainer>(parent).view();
    case kPackContainer:
      return &Create<CPackContainer>(parent).view();
    case kSlideInPanel:
      return &Create<CSlideInPanel>(parent).view();
    case kFlowContainer:
      return &Create<CFlowContainer>(parent).view();
    case kHorizontalScroller:
      return &Create<CHorizontalScroller>(parent).view();
    case kTreeNodeContainer:
      return &Create<CTreeNodeContainer>(parent).view();
    case kFanCurveChart:
      return &Create<CFanCurveChart>(parent).view();
    case kSlidingPageContainer:
      return &Create<CSlidingPageContainer>(parent).view();
    case kZevoSetupPageContainer:
      return &Create<CZevoSetupPageContainer>(parent).view();
    default:
      return nullptr;
  }
}

}  // namespace foyer
