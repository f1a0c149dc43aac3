#include "engine/textui/setup_control.h"

#include "engine/core/hook_table.h"

namespace foyer {

TextColours ControlColours() {
  TextColours colours{};
  RunGetControlColoursHook(colours);
  return colours;
}

Status SetupControl::Initialize(const SetupControlRecord& record) {
  if (!record.flags.active) return Status::kUnsupported;
  record_ = record;
  return Status::kSuccess;
}

void SetupControl::SetPosition(int column, int row) {
  area_.column = column;
  area_.row = row;
}

void SetupControl::SetDimensions(int width, int height) {
  area_.width = width;
  area_.height = height;
}

void SetupControl::SetAttributes(TextAttribute foreground, TextAttribute background) {
  if (foreground != 0) foreground_ = foreground;
  if (background != 0) background_ = background;
}

}  // namespace foyer
