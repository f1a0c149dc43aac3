// A picture, and another that lies over it while the pointer does.
#pragma once

#include "toolkit/widgets/layered_image.h"

namespace foyer {

class CStateImage : public CLayeredImage {
 public:
  explicit CStateImage(CView& parent) : CLayeredImage(parent) {}

  void UpdateStateColours() override {
    if (GetState() == WidgetState::kDisabled) return;
    ShowImage(base_, style().image[Look::kNormal]);
    if (!hovered() || !ShowImage(overlay_, style().image[Look::kHovered])) HideImage(overlay_);
  }
};

}  // namespace foyer
