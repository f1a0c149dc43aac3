#include "toolkit/text/text_label.h"

#include <algorithm>

namespace foyer {

CTextLabel::CTextLabel(CView& parent) : CElement(parent) {
  SetClassId(&kClassId);
  view().SetContentChanged(true);
  parent.NotifyEventSink(view());
}

Font CTextLabel::font() const {
  return GetFontTable().Find(font_key, font_size > 0 ? font_size : kDefaultFontSize);
}

void CTextLabel::SetText(std::u16string_view text) {
  if (text.empty() && text_.empty()) return;
  text_ = text;
  layout_.SetText(text_);

  CView& own = view();
  if (own.GetAutoSize()) {
    own.SetHeight(HeightWithin((own.GetParent() ? *own.GetParent() : own).GetWidth()));
  } else if (own.GetAutoHeight()) {
    own.SetHeight(HeightWithin(own.GetWidth()));
  }
  if (own.GetAutoSize() || (own.GetAutoWidth() && !own.GetAutoHeight())) {
    const int width = 2 * margin_x + OneLineWidth() - right_inset + ShadowRoom();
    // A fitted text gives way where its view would pass its parent's edge.
    const bool fitted = format.fit != TextFit::kWrap && own.GetAutoSize() && own.GetParent();
    own.SetWidth(fitted ? std::min(width, own.GetParent()->GetWidth()) : width);
  }
  own.SetNeedsRepaint();
}

int CTextLabel::HeightWithin(int width) const {
  constexpr int kSlack = 4;
  return layout_.Height(font(), format, TextWidthWithin(width)) + 2 * margin_y + kSlack + ShadowRoom();
}

int CTextLabel::OneLineWidth() const { return MeasureTextWidth(layout_.display_text(), font()); }

int CTextLabel::ShownWidth(int room) const {
  if (format.fit == TextFit::kWrap) return OneLineWidth();
  return MeasureTextWidth(FitText(layout_.display_text(), font(), room, format.fit), font());
}

Rect CTextLabel::TextRect() const {
  return Rect::At({left_offset + margin_x, margin_y},
                  {TextWidthWithin(view().GetWidth()), view().GetHeight() - 2 * margin_y});
}

void CTextLabel::OnDraw(Canvas& canvas) {
  Rect rect = TextRect();
  const Colour colour = view().GetForegroundColour();
  if (text_.empty()) {
    if (caret_shown)
      DrawCaretAt(canvas, Point{rect.left, int(rect.top - font().metrics().ascent)}, {.colour = colour});
    return;
  }

  const auto caret = caret_shown ? std::optional(caret_index) : std::nullopt;
  if (view().GetShadowShown()) DrawShadow(canvas, caret);
  if (horizontal_alignment == HorizontalAlignment::kCentre)
    rect.left = view().GetWidth() / 2 - ShownWidth(rect.width()) / 2;
  if (horizontal_alignment == HorizontalAlignment::kRight)
    rect.left = view().GetWidth() - ShownWidth(rect.width());
  layout_.Draw(canvas, rect, font(), format, {.colour = colour, .blur_radius = float(glow_radius)}, caret);
}

void CTextLabel::DrawShadow(Canvas& canvas, std::optional<size_t> caret) {
  const int offset = shadow_margin - 2;
  TextFormat by_words = format;
  by_words.word_wrap = true;
  layout_.Draw(canvas, TextRect().Moved({offset, offset}), font(), by_words,
               {.colour = shadow_colour, .blur_radius = float(offset)}, caret);
}

}  // namespace foyer
