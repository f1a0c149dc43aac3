// A list row on its own: a text that reports a click or Enter as kActivate.
#pragma once

#include "toolkit/widgets/list_row.h"

namespace foyer {

class CClickableLabel : public CListRow {
 public:
  explicit CClickableLabel(CView& parent) : CListRow(parent, parent.GetWidth()) {
    SetClickTarget([this] { Report(OwnerEventCode::kActivate); });
  }

  bool OnKey(KeyKind key) override { return key != KeyKind::kTab && ActivateOnEnter(key); }
};

}  // namespace foyer
