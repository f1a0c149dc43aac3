// The run-time tables of pages, controls, variables and formsets. The form parser binds and extends them.
//
// When a driver updates its forms, each form keeps its PageIndex and gets new control records. An old record
// stays readable for whoever shares it, but loses its handle; ControlKey finds its successor.
#pragma once

#include <deque>
#include <memory>

#include "engine/forms/ifr/forms_package.h"
#include "platform/setup/database.h"

namespace foyer {

// The variable of a control that has no storage. It is in no table and no cache.
inline constexpr VariableIndex kNoVariable{UINT32_MAX};

struct ControlOption {
  StringId text;
  uint64_t value;
};

// What a one-of, an ordered list or a checkbox offers.
struct OptionList {
  HiiHandle package = nullptr;  // Holds the texts.
  std::vector<ControlOption> options;
};

// Names a control across re-parses.
struct ControlKey {
  PageIndex page;
  uint16_t key_a;
  uint16_t key_b;

  friend constexpr bool operator==(ControlKey, ControlKey) = default;
};

// The forms themselves are never changed. A copy of a record is a control of its own: to give it another
// prompt, help, offset or options, set those members, and read them here rather than from the opcode.
struct SetupControlRecord : ControlDescription {
  HiiHandle hii_handle = nullptr;  // Null while unbound, and after its page was removed.

  SharedForms forms;  // Keeps the opcodes below valid.
  Opcode opcode;      // None for the checks.
  Opcode condition;   // The outermost condition around the control, or the check itself.

  uint16_t var_offset = 0;  // Of its value in `variable`.

  // Replace the options in the forms: boot options, languages and the like.
  std::optional<OptionList> filled_options;

  // In an instance of a template, the comparison `test` in its condition has `number` as its (first) value.
  struct Instance {
    Opcode test;
    uint16_t number;
  };
  std::optional<Instance> instance;

  // Together they name a control across re-parses and firmware updates.
  uint16_t key_a = 0;
  uint16_t key_b = 0;
  // Shared by the instances of a template.
  uint16_t template_key = 0;

  ControlKey key() const { return {page, key_a, key_b}; }
};

using SharedControl = std::shared_ptr<SetupControlRecord>;

struct SetupPageRecord : PageDescription {
  // Null for the root page, and for a page whose driver is absent or has withdrawn it: skip those.
  HiiHandle hii_handle = nullptr;
  std::vector<SharedControl> controls;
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
