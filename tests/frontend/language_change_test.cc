// A language chosen in setup reaches every text at once, on the pages that stay built as well as on the one
// in sight, and a text that fits in English fits in every language.
#include <algorithm>

#include "engine/forms/languages.h"
#include "frontend/bridge/engine_pages.h"
#include "frontend/bridge/front_end_start.h"
#include "frontend/bridge/page_switching.h"
#include "frontend/pages/advanced_navigation.h"
#include "frontend/pages/easy_mode.h"
#include "platform/support/text.h"
#include "tests/frontend/easy_test.h"
#include "tests/frontend/text_fit.h"
#include "tests/sim/hardware.h"
#include "toolkit/containers/vertical_list_container.h"

namespace foyer::sim {
namespace {

bool IsCyrillic(char16_t c) { return c >= u'\u0400' && c <= u'\u04FF'; }

// The texts in sight that are still in Russian.
std::string RussianTexts() {
  std::string texts;
  for (const ShownText& shown : ShownTexts()) {
    if (std::ranges::any_of(shown.text, IsCyrillic)) texts += ToUtf8(shown.text) + "\n";
  }
  return texts;
}

// The lists of the page in sight that have more than their height to show, each with its texts.
std::string ScrollingLists() {
  std::string lists;
  const auto visit = [&](this const auto& self, CView& view) -> void {
    auto* list = view.GetDelegate() ? view.GetDelegate()->As<CVerticalListContainer>() : nullptr;
    if (list && list->rows().GetSize().height > list->viewport().GetSize().height) {
      lists += "a list that scrolls:";
      for (const ShownText& shown : ShownTexts()) {
        if (shown.view->IsInside(view)) lists += " \"" + ToUtf8(shown.text) + "\"";
      }
      lists += "\n";
    }
    for (CView& child : view.children()) self(child);
  };
  visit(*LastShownNode()->view());
  return lists;
}

// What the processor's brand leaves give, as QEMU's emulated processor has it.
void NameProcessor(std::string_view name) {
  constexpr uint32_t kFirstNameLeaf = 0x80000002, kNameLeaves = 3;
  std::array<hardware::CpuidResult, kNameLeaves> leaves{};
  std::ranges::copy(name.substr(0, sizeof leaves - 1), reinterpret_cast<char*>(leaves.data()));
  Chipset.cpuid[kFirstNameLeaf - 2] = {.eax = kFirstNameLeaf + kNameLeaves - 1};
  for (uint32_t leaf = 0; leaf < kNameLeaves; ++leaf) Chipset.cpuid[kFirstNameLeaf + leaf] = leaves[leaf];
}

class LanguageChange : public EasyTest {
 protected:
  void StartIn(const std::string& language) {
    machine.SetVariable(kPlatformLangVariable, ElementBytes(language + '\0'));
  }

  // As the header's language button does.
  void Choose(std::u16string_view current, std::u16string_view name) {
    machine.Click(current);
    machine.Click(name);
    machine.Wait(100ms);
  }

  // Each tab of the advanced mode, then the pages that are built once and kept.
  void VisitEveryPage(const std::function<void(const std::string&)>& check) {
    for (const PageIndex tab : MenuTabPages()) {
      OpenMenuTab(tab);
      machine.Wait(100ms);
      check("tab " + std::to_string(tab));
    }
    machine.Press(Key::kF7);
    check("easy mode");
    machine.Press(Key::kF6);
    check("fan page");
    machine.Press(Key::kEscape);
    machine.Press(Key::kF7);
    machine.Press(Key::kF3);
    check("favourites");
    machine.Press(Key::kEscape);
  }
};

TEST_F(LanguageChange, TheEasyModeFollowsAtOnce) {
  StartIn("ru-RU");
  EnterEasyMode();
  EXPECT_SHOWS(u"Версия BIOS");
  EXPECT_SHOWS(u"SATA6G_2: Н/Д");
  Choose(u"Русский", u"English");
  EXPECT_SHOWS(u"BIOS Ver.");
  EXPECT_SHOWS(u"SATA6G_2: N/A");
  EXPECT_EQ(RussianTexts(), "");
}

TEST_F(LanguageChange, NoPageKeepsTheLanguageItWasBuiltIn) {
  StartIn("ru-RU");
  machine.EnterSetup();
  VisitEveryPage([](const std::string&) {});
  Choose(u"Русский", u"English");
  VisitEveryPage([](const std::string& page) { EXPECT_EQ(RussianTexts(), "") << page; });
}

TEST_F(LanguageChange, ThePageInSightFollows) {
  StartIn("ru-RU");
  machine.EnterSetup();
  VisitEveryPage([this](const std::string& page) {
    if (page == "fan page" || page == "favourites") return;  // They have no language button.
    Choose(u"Русский", u"English");
    EXPECT_EQ(RussianTexts(), "") << page;
    Choose(u"English", u"Русский");
  });
}

// A translation wraps where English does not, or grows a scroll bar.
TEST_F(LanguageChange, TheEasyModeFitsInEveryLanguageWhereItFitsInEnglish) {
  NameProcessor("QEMU TCG CPU version 2.5+");
  AddBootOptions({{.description = u"Operating System"}, {.description = u"Rescue Stick"}});
  EnterEasyMode();
  ASSERT_EQ(FindTextFaults(), "");
  const std::string english_lists = ScrollingLists();
  for (size_t row = 1; row < LanguageList().size(); ++row) {
    const std::string& language = LanguageList()[row].code;
    SelectLanguage(row);
    machine.Wait(100ms);
    EXPECT_EQ(FindTextFaults(), "") << language;
    EXPECT_EQ(ScrollingLists(), english_lists) << language;
  }
}

}  // namespace
}  // namespace foyer::sim
