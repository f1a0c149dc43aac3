// The controls of a page as the user sees them: each template stands for as many as its variable counts.
#pragma once

#include "engine/data/setup_tables.h"

namespace foyer {

// A text with this prompt is drawn as a line.
inline constexpr std::u16string_view kSeparatorPrompt = u":--:";

struct ShownControl {
  SharedControl control;  // The page's own record, or an instance of `source`.
  SharedControl source = control;
  // Made at run time. They are kept here because an HII string, once added, is never freed.
  std::optional<std::u16string> prompt = {};
  std::optional<std::u16string> help = {};

  std::u16string PromptText() const;
  std::u16string HelpText() const;
};

bool IsTemplateControl(const SetupControlRecord& control);

std::vector<ShownControl> ExpandControlInstances(const SharedControl& template_control);

// Leaves out the records that are no controls, such as checks and rules.
std::vector<ShownControl> ListShownControls(const SetupPageRecord& page);

}  // namespace foyer
