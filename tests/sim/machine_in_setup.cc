// What a user of a Machine does in the graphical setup.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/front_end.h"
#include "frontend/bridge/engine_pages.h"
#include "frontend/pages/advanced_pages.h"
#include "platform/support/text.h"
#include "tests/sim/machine.h"
#include "tests/sim/shown_texts.h"
#include "toolkit/runtime/desktop.h"
#include "toolkit/runtime/front_end_calls.h"
#include "toolkit/runtime/screen_manager.h"
#include "toolkit/widgets/combo_box.h"
#include "tools/common/tool.h"

namespace foyer::sim {
namespace {

CView* Focus() { return GetFocusManager().Find(FocusKind::kCurrent); }

// Null when the page has no node or no such row. Subtitles are passed over, since one may have the
// same text as a question.
const ControlRow* FindRow(PageIndex index, std::u16string_view prompt) {
  const AdvancedPage* page = FindAdvancedPageNode(index);
  if (!page) return nullptr;
  for (const SharedRow& row : page->rows) {
    if (row->shown.PromptText() == prompt && !row->control().opcode.Is(IfrOp::kSubtitle)) return row.get();
  }
  return nullptr;
}

// A page out of sight has no rows: its controls are asked.
bool PageHasPrompt(PageIndex index, std::u16string_view prompt) {
  const SetupPageRecord* page = GetPageRecord(index);
  return page && std::ranges::any_of(ListShownControls(*page), [prompt](const ShownControl& control) {
           return control.PromptText() == prompt && !control.control->opcode.Is(IfrOp::kSubtitle);
         });
}

const BoundOptions* ComboBoxOptions(std::u16string_view prompt) {
  const ControlRow* row = FindRow(CurrentPageIndex, prompt);
  // The widget's type is checked before the cast below, so a row of another kind gives null.
  if (!row || !row->value || row->value->type != WidgetTypeId::kComboBox) return nullptr;
  return row->value->widget<CComboBox>()->list().options();
}

// Sorted from left to right: ValueOf takes the last text as the value, FocusedText the first as
// the label. Without a view the list is empty.
std::vector<ShownText> TextsIn(const CView* view) {
  std::vector<ShownText> texts = ShownTexts();
  std::erase_if(texts, [view](const ShownText& text) { return !view || !text.view->IsInside(*view); });
  std::ranges::stable_sort(texts, {}, [](const ShownText& text) { return text.area.left; });
  return texts;
}

}  // namespace

void Machine::EnterSetup() {
  if (phases_run_ < 3) PowerOn();
  Press(Key::kDelete);
  ASSERT_TRUE(WaitUntil([] { return GetDesktopObject() && !ShownTexts().empty(); }, 5s)) << DescribeScreen();
}

void Machine::OpenTab(std::u16string_view title) {
  const auto shown_tab = [] { return PageTitle(*GetPageRecord(PageAncestry(CurrentPageIndex).back())); };
  // A page below a tab counts as that tab, by the last of its ancestry. The steps are limited to
  // the number of tabs, so an unknown title ends in the assertion and not in an endless walk.
  for (size_t step = 0; step < MenuTabPages().size() && shown_tab() != title; ++step) Press(Key::kRight);
  ASSERT_EQ(ToUtf8(shown_tab()), ToUtf8(title));
  // The keys that follow need a page that has settled; the result is not checked, so the wait just
  // ends at its limit.
  WaitUntil([] { return TimedRefreshAllowed && !GetScreenManager().update_pending(); });
}

void Machine::Select(std::u16string_view prompt) {
  for (const PageIndex tab : MenuTabPages()) {
    // Asked again for each tab: a row on the page in sight wins, and once a tab with the row is
    // open the later ones are left alone.
    if (!FindRow(CurrentPageIndex, prompt) && PageHasPrompt(tab, prompt))
      OpenTab(PageTitle(*GetPageRecord(tab)));
  }
  // Looks the row up each time, so that no pointer to a row is kept over a key press, which may
  // change the page.
  const auto selected = [prompt] {
    const ControlRow* row = FindRow(CurrentPageIndex, prompt);
    return row && row->node->view() && Focus() && Focus()->IsInside(*row->node->view());
  };
  if (!selected()) Press(Key::kHome);
  // Until the focus stops, or comes round again.
  for (std::set<const CView*> seen; !selected() && seen.insert(Focus()).second;) Press(Key::kDown);
  ASSERT_TRUE(selected()) << "cannot reach \"" << ToUtf8(prompt) << "\":\n" << DescribeScreen();
}

void Machine::Open(std::u16string_view prompt) {
  // A fatal failure in Select leaves only Select. This macro leaves Open too, before Enter goes to
  // some other row.
  ASSERT_NO_FATAL_FAILURE(Select(prompt));
  Press(Key::kEnter);
}

void Machine::Choose(std::u16string_view prompt, std::u16string_view option) {
  ASSERT_NO_FATAL_FAILURE(Open(prompt));
  const auto* options = ComboBoxOptions(prompt);
  ASSERT_TRUE(options) << "\"" << ToUtf8(prompt) << "\" has no options";
  // The exact text goes first, so that "Low" is not taken for "Very Low" when both are there; only
  // then does the end of a text count.
  auto found = std::ranges::find(options->texts, std::optional<std::u16string>(option));
  // It may follow a markup.
  if (found == options->texts.end())
    found = std::ranges::find_if(options->texts,
                                 [option](const auto& text) { return text && text->ends_with(option); });
  ASSERT_NE(found, options->texts.end()) << "no option \"" << ToUtf8(option) << "\":\n" << DescribeScreen();

  const size_t index = found - options->texts.begin();
  // Home gives a known start whatever option is current: the option at index 2 takes Home, two
  // times Down, and Enter.
  Press(Key::kHome);
  for (size_t step = 0; step < index; ++step) Press(Key::kDown);
  Press(Key::kEnter);
}

void Machine::Fill(std::u16string_view prompt, std::u16string_view text) {
  ASSERT_NO_FATAL_FAILURE(Select(prompt));
  Type(text);
  Press(Key::kEnter);
}

// A row that shows "Delay" and "5" gives "5". A row with its prompt alone gives an empty text, and
// a row that is not found, or shows no text, gives nothing.
std::optional<std::u16string> Machine::ValueOf(std::u16string_view prompt) const {
  const ControlRow* row = FindRow(CurrentPageIndex, prompt);
  const std::vector<ShownText> texts = TextsIn(row ? row->node->view() : nullptr);
  if (texts.empty()) return std::nullopt;
  return texts.size() > 1 ? texts.back().text : u"";
}

std::u16string Machine::FocusedText() const {
  const CView* view = Focus();
  // The focus is often on a control within a row, so the row around it is sought first; elsewhere
  // the leftmost text in the focused view stands for it.
  if (const AdvancedPage* page = FindAdvancedPageNode(CurrentPageIndex); page && view) {
    for (const SharedRow& row : page->rows) {
      if (row->node->view() && view->IsInside(*row->node->view())) return row->shown.PromptText();
    }
  }
  const std::vector<ShownText> texts = TextsIn(view);
  return texts.empty() ? u"" : texts.front().text;
}

void Machine::Screenshot(const std::string& name) const {
  // Two pictures of one name would hide one another.
  static std::set<std::string> taken;
  // A name used twice fails the test, but the files are still written.
  EXPECT_TRUE(taken.insert(name).second) << name << " is taken";
  const std::filesystem::path folder = ScreenTextsFolder();
  tools::WriteFile(folder / (name + ".txt"), ElementBytes(ListShownTexts()));
  // The variable need only exist; its value does not matter.
  if (std::getenv("FOYER_SCREENSHOTS")) display.SavePng((folder / (name + ".png")).string());
}

}  // namespace foyer::sim
