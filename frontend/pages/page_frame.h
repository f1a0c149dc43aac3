// What the full-screen pages share: the ground, the header with its clock and buttons, and the footer.
//
//   FullPage({.title = str::kEasyModeTitle,
//             .body = {...},
//             .header_buttons = {LanguageButton()},
//             .footer_buttons = {FooterButton(str::kDefaults, OnDefaultsKey), FaqButton()}})
#pragma once

#include "frontend/bridge/page_def.h"

namespace foyer {

inline constexpr int kDesignWidth = 1024;
inline constexpr int kDesignHeight = 768;

// The body lies between these two.
inline constexpr int kHeaderHeight = 80;
inline constexpr int kFooterTop = 708;

struct FullPageContent {
  TextSource title;
  std::vector<PageDef> body;  // Placed on the whole screen.
  std::vector<PageDef> header_buttons = {};
  std::vector<PageDef> footer_buttons = {};
};

// Tab goes through the items of the body, then the header and the footer. Give it an OnEscape.
PageDef FullPage(const FullPageContent& content);

// The ground alone, for a page with a layout of its own.
PageDef BlankPage();

// Buttons that are as wide as their texts, in any language.
PageDef FittedButton(TextSource text, Action action, PropertyList style, int padding);
PageDef HeaderButton(ImageId icon, TextSource text, Action action);
PageDef FooterButton(TextSource text, Action action);

PageDef LanguageButton();
PageDef FaqButton();

}  // namespace foyer
