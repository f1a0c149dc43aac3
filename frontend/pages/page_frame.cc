#include "frontend/pages/page_frame.h"

#include "frontend/bridge/engine_pages.h"
#include "frontend/bridge/page_binding.h"
#include "frontend/bridge/page_switching.h"
#include "frontend/bridge/per_entry.h"
#include "frontend/dialogs/date_time_popup.h"
#include "frontend/dialogs/language_popup.h"
#include "images/setup.h"
#include "strings/advanced.h"
#include "strings/common.h"
#include "toolkit/containers/page_container.h"
#include "toolkit/graphics/screen_scale.h"

namespace foyer {
namespace {

constexpr int kMargin = theme::kPageMargin;
constexpr int kBarButtonHeight = 29;
constexpr int kBarButtonPadding = 12;
constexpr int kWidestButtonTitle = 400;

constexpr Size kLogoSize{86, 24};
constexpr int kTitleY = 9;
constexpr int kTitleHeight = 26;
constexpr int kClockY = 40;
constexpr Point kHeaderButtons{208, 43};

constexpr int kFooterButtonsX = 400;
constexpr int kFooterButtonsY = (kDesignHeight - kFooterTop - kBarButtonHeight) / 2;

constexpr Size kFaqSize{300, 100};
constexpr int kFaqIconSize = 44;

struct FaqState {
  bool shown = false;
};

// Lines the buttons up against the right edge of their bar.
void ArrangeFromRight(PageNode& bar) {
  int x = bar.view()->GetWidth();
  for (auto button = bar.children().rbegin(); button != bar.children().rend(); ++button) {
    x -= (*button)->view()->GetWidth();
    (*button)->view()->SetX(x);
    x -= ScaleX(theme::kTightGap);
  }
}

PageDef ButtonBar(Point origin, const std::vector<PageDef>& buttons) {
  return Group()
      .At(origin.x, origin.y)
      .Sized(kDesignWidth - kMargin + kBarButtonPadding - origin.x, kBarButtonHeight)
      .Children(buttons)
      .Arrange(ArrangeFromRight);
}

PageDef Bar(int top, int height, int rule_y) {
  return Group()
      .At(0, top)
      .Sized(kDesignWidth, height)
      .With(Property::kNavigationMode, PageNavigationMode::kWrap)
      .Children({Area(theme::kPanel).Sized(kDesignWidth, height),
                 Area(theme::kRule).At(0, rule_y).Sized(kDesignWidth, 1)});
}

PageDef Header(const TextSource& title, const std::vector<PageDef>& buttons) {
  const PageDef header = Bar(0, kHeaderHeight, kHeaderHeight - 1);
  int title_x = kMargin;
  if (LiveSetupByte(SetupByte::kHideDecoration) == 0) {
    header.Add(Picture(img::kWordmark, kLogoSize.width, kLogoSize.height)
                   .At(kMargin, kTitleY + (kTitleHeight - kLogoSize.height) / 2));
    title_x += kLogoSize.width + theme::kWideGap;
  }
  return header.Children({
      Label(title, theme::Line(theme::kHeadingSize, theme::kMutedText))
          .At(title_x, kTitleY)
          .Sized(kDesignWidth - kMargin - title_x, kTitleHeight),
      PageDef(WidgetTypeId::kClock, theme::Clock()).At(kMargin, kClockY).OnActivate(OpenDateTimePopup),
      ButtonBar(kHeaderButtons, buttons),
  });
}

PageDef Footer(const std::vector<PageDef>& buttons) {
  constexpr int kHeight = kDesignHeight - kFooterTop;
  return Bar(kFooterTop, kHeight, 0)
      .Children({Label(str::kBannerLine2, theme::Line(theme::kSmallSize, theme::kDisabledText))
                     .At(kMargin, 0)
                     .Sized(kFooterButtonsX - kMargin, kHeight),
                 ButtonBar({kFooterButtonsX, kFooterButtonsY}, buttons)});
}

PageDef FaqPanel() {
  constexpr int kTextX = 2 * theme::kWideGap + kFaqIconSize;
  return Group()
      .At(kDesignWidth - kMargin - kFaqSize.width, kFooterTop - kFaqSize.height)
      .Sized(kFaqSize.width, kFaqSize.height)
      .HiddenWhen([] { return !PerEntry<FaqState>().shown; })
      .Children({
          Card().Sized(kFaqSize.width, kFaqSize.height),
          Picture(img::kFaqPicture, kFaqIconSize, kFaqIconSize)
              .At(theme::kWideGap, (kFaqSize.height - kFaqIconSize) / 2),
          Label(str::kFaqText, theme::Line())
              .At(kTextX, 0)
              .Sized(kFaqSize.width - kTextX - theme::kWideGap, kFaqSize.height),
      });
}

void SetFaqPanelShown(bool shown) {
  if (std::exchange(PerEntry<FaqState>().shown, shown) != shown) RefreshPage(*LastShownNode());
}

void ShowFaqPanel() {
  if (PerEntry<FaqState>().shown) return;
  OpenPanel([] { SetFaqPanelShown(false); });
  SetFaqPanelShown(true);
}

void HideFaqPanel() {
  if (PerEntry<FaqState>().shown) ClosePanel();
}

}  // namespace

PageDef BlankPage() {
  return Group().Sized(kDesignWidth, kDesignHeight).With(Property::kBackground, theme::kGround);
}

PageDef FullPage(const FullPageContent& content) {
  return BlankPage()
      .With(Property::kNavigationMode, PageNavigationMode::kRow)
      .Children(content.body)
      .Children({Header(content.title, content.header_buttons), Footer(content.footer_buttons), FaqPanel()});
}

PageDef FittedButton(TextSource text, Action action, PropertyList style, int padding) {
  return Button(std::move(text), std::move(action), std::move(style))
      .With({{Property::kFitToTitle, true},
             {Property::kTitleWidth, kWidestButtonTitle},
             {Property::kMarginX, padding},
             {Property::kHeight, kBarButtonHeight}});
}

PageDef HeaderButton(ImageId icon, TextSource text, Action action) {
  return FittedButton(std::move(text), std::move(action), theme::ToolButton(icon), theme::kGap);
}

PageDef FooterButton(TextSource text, Action action) {
  return FittedButton(std::move(text), std::move(action), theme::FlatButton(), kBarButtonPadding);
}

PageDef LanguageButton() {
  const PageDef button =
      HeaderButton(img::kLanguageIcon, str::kLanguageButton, [] {}).Hint(str::kLanguageHint);
  return button.OnActivate([&node = button.node()] { ShowLanguagePopup(node.view()->GetBounds()); });
}

PageDef FaqButton() {
  return FooterButton(str::kFaqButton, ShowFaqPanel)
      .With(Property::kHoverEvents, true)
      .On(OwnerEventCode::kHoverEntered, [](const OwnerEvent&) { ShowFaqPanel(); })
      .On(OwnerEventCode::kHoverLeft, [](const OwnerEvent&) { HideFaqPanel(); });
}

}  // namespace foyer
