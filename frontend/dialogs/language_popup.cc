#include "frontend/dialogs/language_popup.h"

#include <algorithm>

#include "engine/data/variable_cache.h"
#include "engine/forms/languages.h"
#include "frontend/bridge/front_end_start.h"
#include "frontend/bridge/page_switching.h"
#include "frontend/dialogs/dialog_frame.h"
#include "frontend/pages/page_frame.h"

namespace foyer {
namespace {

constexpr int kListWidth = 250;
constexpr int kGapUnderButton = 3;

Value CurrentLanguageRow() {
  const Result<uint16_t> row = VarCacheRead<uint16_t>(VariableIndex::kLanguage);
  return row && *row < LanguageList().size() ? *row : 0;
}

// The list goes at the main loop's next pass, and not from inside its own handler.
void ChooseLanguage(size_t row) {
  SelectLanguage(row);
  RequestPageShow(MainPage());
}

}  // namespace

void ShowLanguagePopup(const Rect& button) {
  std::vector<std::u16string> names;
  for (const LanguageEntry& language : LanguageList()) names.push_back(language.name);
  const PageDef list = DialogList(std::move(names), ChooseLanguage)
                           .Width(kListWidth)
                           .With(Property::kCloseOnOutsideRelease, true)
                           .Shows(ValueType::kOption, CurrentLanguageRow)
                           .OnBuilt([button](CWidget& widget) {
                             widget.view().SetPosition({button.left, button.bottom + kGapUnderButton});
                             widget.view().KeepInsideClipAncestor();
                           });
  // The root is clear and covers the screen, so that a click beside the list only closes it.
  const PageDef popup = Group().Sized(kDesignWidth, kDesignHeight).Add(list).OnEscape(CloseDialog);
  popup.node().overlay = true;
  ShowPageNode(popup);
}

}  // namespace foyer
