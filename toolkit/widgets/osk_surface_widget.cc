#include "toolkit/widgets/osk_surface_widget.h"

#include "engine/forms/hii_strings.h"
#include "platform/support/pool.h"
#include "strings/widgets.h"
#include "toolkit/graphics/screen_scale.h"
#include "toolkit/widgets/theme.h"

namespace foyer {
namespace {

constexpr Colour kFrameColour = theme::kOutline;
constexpr Colour kKeysColour = theme::kPanel;
constexpr int kFrameWidth = 2;
constexpr int kFirstTitleHeight = 15;
constexpr int kTitlesPerHeight = 5;
constexpr int kTitleInset = 8;

}  // namespace

COskSurfaceWidget::COskSurfaceWidget(CView& parent, OnScreenKeyboardProtocol& keyboard)
    : CWidget(parent),
      keyboard_(keyboard),
      keys_(CView::Create(content_view())),
      title_(Create<CTextLabel>(content_view())) {
  view().SetBackgroundColour(kFrameColour);
  view().SetFocusable(true);
  keys_.SetBackgroundColour(kKeysColour);
  keys_.SetFocusable(true);
  keys_.SetAcceptsPointer(true);
  keys_.SetPosition({kFrameWidth, kFirstTitleHeight});
  title_.font_size = ScaleY(theme::kCaptionSize);
  title_.view().SetForegroundColour(theme::kText);
  title_.view().SetAcceptsPointer(false);  // A press on the bar drags the frame.
}

void COskSurfaceWidget::FollowDriver() {
  uint32_t x = 0, y = 0, width = 0, height = 0;
  IgnoreStatus(keyboard_.GetSize(&keyboard_, &width, &height));
  IgnoreStatus(keyboard_.GetPosition(&keyboard_, 0, &y, &x));
  // The driver is not ours, so its numbers are kept where the sums below cannot overflow.
  const auto bounded = [](uint32_t length) {
    return static_cast<int>(std::min<uint32_t>(length, INT16_MAX));
  };
  const Size size{bounded(width), bounded(height)};

  if (size.height != 0) keys_.SetY(size.height / kTitlesPerHeight);
  keys_.SetSize(size);
  view().SetPosition({bounded(x) - kFrameWidth, bounded(y) - keys_.GetY()});
  view().SetSize({size.width + 2 * kFrameWidth, keys_.GetY() + size.height + kFrameWidth});
  title_.view().SetPosition({kTitleInset, 0});
  title_.view().SetSize({size.width - 2 * kTitleInset, keys_.GetY()});
  if (const std::u16string title = EngineText(str::kOnScreenKeyboardTitle); title != title_.text())
    title_.SetText(title);
}

void COskSurfaceWidget::Redraw() {
  FollowDriver();
  const size_t size = Bitmap::kBytesPerPixel * keys_.GetWidth() * keys_.GetHeight();
  Result<PoolBuffer> buffer = PoolAllocZeroed(size);
  if (!buffer) return;
  void* pixels = buffer->data();
  IgnoreStatus(keyboard_.Render(&keyboard_, &pixels));  // It may point us to a buffer that stays its own.
  if (pixels) ShowPixels({static_cast<const uint8_t*>(pixels), size});
}

void COskSurfaceWidget::Refresh(ByteSpan pixels) {
  FollowDriver();
  ShowPixels(pixels);
}

void COskSurfaceWidget::ShowPixels(ByteSpan pixels) {
  keys_.SetImageShown(true);
  keys_.SetImageFromPixels(pixels, OnScreenKeyboardProtocol::kGuid);
}

void COskSurfaceWidget::OnPointerDown(const PointerEvent& event) {
  over_frame_ = event.hit == &view();
  SetDrag(over_frame_ ? PanelDrag::kMove : PanelDrag::kNone);
  CWidget::OnPointerDown(event);
  pressed_ = true;
}

void COskSurfaceWidget::OnPointerUp(const PointerEvent& event) {
  CWidget::OnPointerUp(event);
  SetDrag(PanelDrag::kNone);
  pressed_ = over_frame_ = false;
  view().KeepInsideClipAncestor();
  IgnoreStatus(keyboard_.SetPosition(&keyboard_, 0, keys_.GetAbsoluteY(), keys_.GetAbsoluteX()));
}

}  // namespace foyer
