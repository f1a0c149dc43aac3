// The kinds of widget that a page can ask the factory for.
#pragma once

#include <cstdint>

namespace foyer {

enum class WidgetTypeId : uint32_t {
  kNone = 0,

  kLabel = 1001,
  kTextButton,
  kTwoOptionSwitch,
  kListBox,
  kStateImage,
  kEditBox,
  kBareView,  // A view the size of the screen; not a widget.
  kComboBox,
  kScaleGauge,
  kDatePicker,
  kTimePicker,
  kProgressBar,
  kClickableLabel,
  kTextArea,
  kClock,
  kLineGraph,
  kTitledImage,
  kSeparator,
  kFrameAnimation,
  kAnimatedImageButton,
  kImageCheckButton,
  kIconButton,

  kPageContainer = 2001,
  kVerticalListContainer,
  kHorizontalListContainer,
  kPackContainer,
  kSlideInPanel,
  kFlowContainer,
  kHorizontalScroller,
  kTreeNodeContainer,
  kFanCurveChart,
  kSlidingPageContainer,
  kZevoSetupPageContainer,
};

}  // namespace foyer
