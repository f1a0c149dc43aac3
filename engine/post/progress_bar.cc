#include "engine/post/progress_bar.h"

#include <algorithm>

#include "engine/core/engine_state.h"

namespace foyer {
namespace {

constexpr uefi::BltPixel kBackground{};
constexpr uefi::BltPixel kBar{0xC0, 0xC0, 0xC0};
constexpr size_t kBorder = 2;

struct ProgressBarRecord {
  size_t x, y, width, height;
  size_t step;
  size_t filled = 0;
  bool visible = false;
};

std::optional<ProgressBarRecord> bar;

void FillScreenRect(size_t x, size_t y, size_t width, size_t height, uefi::BltPixel colour) {
  if (!QuietBootMode || !EngineGraphicsOutput || width == 0 || height == 0) return;
  IgnoreStatus(EngineGraphicsOutput->Blt(EngineGraphicsOutput, &colour, uefi::BltOperation::kVideoFill, 0, 0,
                                         x, y, width, height, 0));
}

void Draw(const ProgressBarRecord& record) {
  const auto [x, y, width, height, step, filled, visible] = record;
  const size_t border = std::min({kBorder, width, height});
  FillScreenRect(x, y, width, height, kBackground);
  FillScreenRect(x, y, filled, height, kBar);
  FillScreenRect(x, y, width, border, kBar);
  FillScreenRect(x, y + height - border, width, border, kBar);
  FillScreenRect(x, y, border, height, kBar);
  FillScreenRect(x + width - border, y, border, height, kBar);
}

}  // namespace

Status InitProgressBar(size_t x, size_t y, size_t width, size_t height, size_t steps) {
  if (steps == 0) return Status::kInvalidParameter;
  const size_t step = width / steps;
  bar = ProgressBarRecord{.x = x, .y = y, .width = steps * step, .height = height, .step = step};
  return Status::kSuccess;
}

Status AdvanceProgressBar() {
  if (!bar) return Status::kUnsupported;
  bar->filled += bar->step;
  if (bar->visible && bar->filled <= bar->width) Draw(*bar);
  return Status::kSuccess;
}

bool ShowProgressBar() {
  if (bar) bar->visible = true;
  return bar.has_value();
}

}  // namespace foyer
