// A switch whose left half is on and whose right half is off.
#pragma once

#include <array>
#include <optional>

#include "platform/uefi/hii.h"
#include "toolkit/widgets/control.h"

namespace foyer {

// It never changes its own value: it reports kActivate with the value that the user asks for.
class CTwoOptionSwitch : public CControl {
 public:
  explicit CTwoOptionSwitch(CView& parent);

  bool is_on() const { return on_; }

  void SetProperties(const PropertyList& properties) override;
  // The picture follows at the next SetState.
  void SetValue(Value value) override;
  void UpdateStateColours() override;
  void Activate() override;
  CView* GetContentView() override { return &picture_; }

  bool OnKey(KeyKind key) override { return ActivateOnEnter(key); }
  void OnClick(const PointerEvent& event) override;
  void OnHoverEnter(const PointerEvent& event) override;
  void OnHoverLeave(const PointerEvent& event) override;
  void OnEvent(ViewEventCode code) override;
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  struct Pictures {
    ImageSource on;
    ImageSource off;
  };

  struct LegendNames {
    uefi::StringId on;
    uefi::StringId off;
  };

  void NameLegends(const LegendNames& names);
  void PlaceParts();

  CView& picture_;
  std::array<CTextLabel*, 2> legends_;
  std::optional<LegendNames> legend_names_;
  SwitchLegends legend_mode_ = SwitchLegends::kOnOff;
  PerLook<Pictures> pictures_;
  bool on_ = false;
};

}  // namespace foyer
