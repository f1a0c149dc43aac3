#include "toolkit/widgets/progress_bar.h"

#include "toolkit/widgets/control.h"
#include "toolkit/widgets/theme.h"

namespace foyer {
namespace {

constexpr int kRim = 1;
constexpr uint64_t kWhole = 100;

}  // namespace

CProgressBar::CProgressBar(CView& parent) : CWidget(parent), bar_(CView::Create(content_view())) {
  bar_.SetPosition({kRim, kRim});
  view().SetBackgroundColour(kWhite);
}

void CProgressBar::SetProperties(const PropertyList& properties) {
  CWidget::SetProperties(properties);
  TakeBackground(bar_, style().background[Look::kNormal]);
}

void CProgressBar::SetValue(Value value) {
  CWidget::SetValue(std::move(value));
  if (!value_.progress() && !value_.number()) return;
  const auto [done, maximum] =
      value_.progress() ? *value_.progress() : Progress{.done = static_cast<uint32_t>(*value_.number())};
  const int64_t percent = done * kWhole / (maximum != 0 ? maximum : kWhole);
  // More than the whole runs over the rim, and what lies beyond that is never seen.
  const int64_t width = (view().GetWidth() - 2 * kRim) * percent / int64_t{kWhole};
  bar_.SetWidth(std::min<int64_t>(width, view().GetWidth()));
  bar_.SetBackgroundColour(theme::kProgress);
}

void CProgressBar::SetState(WidgetState state) {
  CWidget::SetState(state);
  if (state == WidgetState::kDisabled) TakeBackground(bar_, style().background[Look::kDisabled]);
}

void CProgressBar::OnWidthChanged() {
  CWidget::OnWidthChanged();
  // The bar fills the whole track whatever the value: a resized bar shows full until the next value comes.
  bar_.SetWidth(content_view().GetWidth() - kRim);
}

void CProgressBar::OnHeightChanged() {
  CWidget::OnHeightChanged();
  bar_.SetHeight(content_view().GetHeight() - 2 * kRim);
}

}  // namespace foyer
