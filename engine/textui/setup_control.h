// A text-mode object with a place on the screen. It may stand for a control of a setup page.
#pragma once

#include <optional>

#include "engine/data/setup_tables.h"
#include "engine/post/text_colours.h"
#include "engine/textui/callback_object.h"
#include "engine/textui/text_drawing.h"

namespace foyer {

// The colours that the board wants.
TextColours ControlColours();

class SetupControl : public CallbackObject {
 public:
  // Binds the control to a copy of the record. kUnsupported for one that is not active.
  virtual Status Initialize(const SetupControlRecord& record);

  // kUnsupported when the control does not take the focus.
  virtual Status SetFocus(bool) { return Status::kUnsupported; }

  // The rows that the control needs when it is `width` columns wide.
  virtual Result<int> GetControlHeight(int /*width*/) const { return Status::kUnsupported; }

  void SetPosition(int column, int row);
  virtual void SetDimensions(int width, int height);
  // A value of 0 keeps that colour.
  void SetAttributes(TextAttribute foreground, TextAttribute background);

  // Nothing for a box, or a part of one, that no page has.
  const std::optional<SetupControlRecord>& record() const { return record_; }
  const TextRect& area() const { return area_; }
  TextAttribute colours() const { return foreground_ | background_; }
  bool focused() const { return focused_; }

 protected:
  std::optional<SetupControlRecord> record_;
  TextRect area_;
  TextAttribute foreground_ = 0;
  TextAttribute background_ = 0;
  bool focused_ = false;
};

}  // namespace foyer
