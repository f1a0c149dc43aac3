#include "frontend/dialogs/dialog_frame.h"

#include <algorithm>

#include "frontend/pages/page_frame.h"
#include "strings/text_boxes.h"
#include "toolkit/containers/page_container.h"
#include "toolkit/graphics/screen_scale.h"
#include "toolkit/text/text_layout.h"

namespace foyer {
namespace {

constexpr int kPadding = 28;
constexpr int kLineGap = 12;
constexpr int kButtonGap = 10;

constexpr int kListRowHeight = 27;
constexpr int kListFrameHeight = 8;
constexpr size_t kFewestListRows = 2;
constexpr size_t kMostListRows = 10;

// The children of a dialog's root: these two, the lines from the title on, and last the buttons.
constexpr size_t kCard = 1;
constexpr size_t kFirstLine = 2;

// Wrapped texts have their heights only once they are bound, so the card is laid out around them afterwards.
void ArrangeDialog(PageNode& dialog, int design_width, size_t button_count) {
  const std::span<const SharedNode> children = dialog.children();
  const std::span buttons = children.last(button_count);
  std::vector<CView*> lines;
  for (const SharedNode& line : children.first(children.size() - button_count).subspan(kFirstLine)) {
    if (line->view()->GetVisible() && line->view()->GetHeight() > 0) lines.push_back(line->view());
  }

  const Point padding{ScaleX(kPadding), ScaleY(kPadding)};
  const int gap = ScaleY(kLineGap);
  int height = buttons.empty() ? -gap : gap + ScaleY(theme::kButtonHeight);
  for (const CView* line : lines) height += line->GetHeight() + gap;
  const int width = ScaleX(design_width);
  const Size screen = dialog.view()->GetSize();
  Point place{(screen.width - width) / 2, std::max(padding.y, (screen.height - height) / 2 - gap)};

  CView& card = *children[kCard]->view();
  const Rect bounds = Rect::At(place - padding, {width + 2 * padding.x, height + 2 * padding.y});
  if (card.GetBounds() == bounds) return;
  card.SetPosition(bounds.origin());
  card.SetSize(bounds.size());

  for (CView* line : lines) {
    line->SetPosition(place);
    place.y += line->GetHeight() + gap;
  }
  place = place + Point{width, gap};
  for (auto button = buttons.rbegin(); button != buttons.rend(); ++button) {
    place.x -= (*button)->view()->GetWidth();
    (*button)->view()->SetPosition(place);
    place.x -= ScaleX(kButtonGap);
  }
}

}  // namespace

PageDef Dialog(DialogContent content) {
  const PageDef dialog = PageDef(WidgetTypeId::kSlidingPageContainer).Sized(kDesignWidth, kDesignHeight);
  dialog.node().overlay = true;
  dialog.Children({
      Area(theme::kScrim).Sized(kDesignWidth, kDesignHeight),
      Card(),
      Label(content.title, theme::Label(theme::kTitleSize)).Width(content.width),
      Label(content.text, theme::Label(theme::kBodySize, theme::kMutedText)).Width(content.width),
  });
  for (const PageDef& line : content.body)
    dialog.Add(line.node().properties.Has(Property::kWidth) ? line : line.Width(content.width));
  return dialog.Children(content.buttons)
      .OnEscape(std::move(content.escape))
      .Arrange([width = content.width, buttons = content.buttons.size()](PageNode& root) {
        ArrangeDialog(root, width, buttons);
      });
}

PageDef OkButton(Action action) { return Button(str::kOk, std::move(action), theme::PrimaryButton()); }

PageDef CancelButton(Action action) { return Button(str::kCancel, std::move(action)); }

PageDef DialogList(std::vector<std::u16string> texts, std::function<void(size_t)> choose) {
  const int rows = std::clamp(texts.size(), kFewestListRows, kMostListRows);
  return ListBox([texts = std::move(texts)] { return texts; }, std::move(choose))
      .With(Property::kHeight, rows * kListRowHeight + kListFrameHeight)
      .With(Property::kTextFit, TextFit::kEllipsis);  // Names of boot options and of files.
}

PageDef DialogField(TextSource caption, const PageDef& field) {
  const int field_x =
      kDialogWidth - field.node().properties.Get(Property::kWidth).value_or(theme::kFieldWidth);
  return Group()
      .Sized(kDialogWidth, theme::kControlHeight)
      .With(Property::kNavigationMode, PageNavigationMode::kPassEverything)
      .Children({Label(std::move(caption), theme::Line()).Sized(field_x, theme::kControlHeight),
                 field.At(field_x, 0)});
}

}  // namespace foyer
