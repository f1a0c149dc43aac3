// The real-time clock's date, weekday and time. A click or Enter is reported as kActivate.
#pragma once

#include <string>

#include "toolkit/runtime/timer.h"
#include "toolkit/widgets/text_button.h"

namespace foyer {

class CClock : public CControl {
 public:
  explicit CClock(CView& parent);

  void SetProperties(const PropertyList& properties) override;
  void SetState(WidgetState state) override;
  void UpdateStateColours() override;
  void Activate() override { Report(OwnerEventCode::kActivate); }
  CView* GetContentView() override { return &date_.view(); }

  bool OnKey(KeyKind key) override { return ActivateOnEnter(key); }
  void OnClick(const PointerEvent& event) override;
  void OnHoverEnter(const PointerEvent& event) override;
  void OnHoverLeave(const PointerEvent& event) override;

 private:
  CTextLabel& CreateLine(int font_size, Size size);
  void Tick();
  void ShowWeekday(int day);

  CTextLabel& date_;
  CTextLabel& time_;
  CTextLabel& weekday_;
  CTextButton& icon_button_;
  Timer timer_;
  int weekday_shown_ = -1;
  std::string weekday_language_;
};

}  // namespace foyer
