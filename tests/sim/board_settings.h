// Reaches the board's settings by their prompts, without the graphical setup.
#pragma once

#include <gtest/gtest.h>

#include "board_strings/forms.h"
#include "engine/boot/boot_options.h"
#include "engine/data/default_sets.h"
#include "engine/forms/controls.h"
#include "engine/forms/languages.h"
#include "tests/sim/machine.h"

namespace foyer::sim {

// Brings the engine to where it is when setup opens.
inline void OpenSettings(Machine& machine) {
  ASSERT_EQ(machine.StartDriver(), Status::kSuccess);
  BuildLanguageList();
  EnumerateBootOptions();
  ASSERT_EQ(ReloadSetupData(), Status::kSuccess);
}

// The board's first question with that prompt. Its menu is always page 1.
inline SetupControlRecord& Setting(StringId prompt) { return *FindQuestion(1, prompt); }

inline uint64_t ValueOf(StringId prompt) { return *ReadControlNumber(Setting(prompt)); }
inline void Change(StringId prompt, uint64_t value) {
  ASSERT_EQ(WriteControlNumber(Setting(prompt), value), Status::kSuccess);
}

}  // namespace foyer::sim
