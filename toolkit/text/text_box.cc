#include "toolkit/text/text_box.h"

#include "toolkit/graphics/screen_scale.h"

namespace foyer {
namespace {

constexpr int kPadding = 3;
constexpr int kFontSize = 12;
constexpr int kFirstLabelWidth = 300;
constexpr Size kFirstSize{100, 100};

}  // namespace

CTextBox::CTextBox(CView& parent) : CElement(parent), label_(Create<CTextLabel>(view())) {
  view().SetAutoHeight(true);
  view().SetSize(kFirstSize);
  view().SetBackgroundColour(kWhite);
  view().SetVisible(false);

  label_.font_size = ScaleY(kFontSize);
  label_.view().SetForegroundColour(kBlack);
  label_.view().SetAutoHeight(true);
  label_.view().SetWidth(kFirstLabelWidth);
}

void CTextBox::SetText(std::u16string_view text) {
  label_.SetText(text);
  const Size size = label_.view().GetSize();
  view().SetSize({size.width + 2 * kPadding, size.height + 2 * kPadding});
}

void CTextBox::OnXChanged() { label_.view().SetX(kPadding); }

void CTextBox::OnYChanged() { label_.view().SetY(kPadding); }

void CTextBox::OnWidthChanged() { label_.view().SetWidth(view().GetWidth() - 2 * kPadding); }

}  // namespace foyer
