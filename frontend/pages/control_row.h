// The row in which an engine control is shown and edited.
#pragma once

#include "engine/data/control_instances.h"
#include "frontend/bridge/page_def.h"

namespace foyer {

// What a row's items read. The control may be replaced by another instance of the same template.
struct ControlRow {
  ShownControl shown;
  NodeRef node = {};
  NodeRef value = {};
  std::vector<NodeRef> memory_cells = {};

  uint8_t refresh_countdown = 0;  // In seconds; 0 never refreshes.
  uint8_t cell_countdown = 0;
  bool picker_open = false;

  SetupControlRecord& control() const { return *shown.control; }
};
using SharedRow = std::shared_ptr<ControlRow>;

PageDef BuildControlRow(const SharedRow& row);

// The first row of a page below the top level: its path, which leads back when it is chosen.
PageDef BuildBackRow(PageIndex page);

}  // namespace foyer
