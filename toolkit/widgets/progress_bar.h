// A track with a bar whose width follows the value: a Progress, or a number of per cent.
#pragma once

#include "toolkit/views/widget.h"

namespace foyer {

class CProgressBar : public CWidget {
 public:
  explicit CProgressBar(CView& parent);

  const CView& bar() const { return bar_; }

  void SetProperties(const PropertyList& properties) override;
  void SetValue(Value value) override;
  void SetState(WidgetState state) override;
  CView* GetContentView() override { return &view(); }
  void OnWidthChanged() override;
  void OnHeightChanged() override;

 private:
  CView& bar_;
};

}  // namespace foyer
