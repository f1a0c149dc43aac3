// The run-time tables of pages, controls, variables and formsets. The form parser binds and extends them.
#pragma once

#include <deque>
#include <memory>

#include "platform/setup/database.h"

namespace foyer {

struct SetupControlRecord : ControlDescription {
  HiiHandle hii_handle = nullptr;

  // Together they name a control across re-parses and firmware updates.
  uint16_t key_a = 0;
  uint16_t key_b = 0;
  // Shared by the instances of a template.
  uint16_t template_key = 0;
};

struct SetupPageRecord : PageDescription {
  HiiHandle hii_handle = nullptr;  // Null for the root page and for a page whose driver is absent.
  std::vector<std::shared_ptr<SetupControlRecord>> controls;
};

// Appending moves no record.
struct SetupTables {
  std::deque<SetupPageRecord> pages;
  std::deque<SetupVariableRecord> variables;
  std::vector<FormsetRecord> formsets;
};

SetupTables& Tables();

// Null when there is no such record.
SetupPageRecord* GetPageRecord(size_t index);
SetupVariableRecord* GetVariableRecord(VariableIndex index);

bool IsPageModal(size_t index);

// Every index of the variable list, in order.
std::vector<VariableIndex> AllVariables();

}  // namespace foyer
