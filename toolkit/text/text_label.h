// The element that shows a text, in its view's foreground colour.
#pragma once

#include "toolkit/text/font_table.h"
#include "toolkit/text/text_layout.h"
#include "toolkit/views/element.h"

namespace foyer {

// Set the fields first, then the text. A field that changes later shows at the view's next repaint.
class CTextLabel : public CElement {
 public:
  static constexpr ClassId kClassId{u"CTextLabel"};
  static constexpr int kDefaultFontSize = 18;

  // Tells the parent's layout about the new view.
  explicit CTextLabel(CView& parent);

  // Keeps a copy, and resizes the view if that has auto size, auto height or auto width.
  void SetText(std::u16string_view text);
  // As it was set, with its colour sequences.
  const std::u16string& text() const { return text_; }

  // Not to be kept: the font table may change.
  Font font() const;
  // For placing a caret. Its lines are those that were last drawn.
  const TextLayout& layout() const { return layout_; }
  // Where the text goes, in the view's coordinates and before the horizontal alignment.
  Rect TextRect() const;
  // The height that the text needs in a view of that width.
  int HeightWithin(int width) const;

  void OnDraw(Canvas& canvas) override;

  int font_size = kDefaultFontSize;
  FontKey font_key;
  TextFormat format;
  HorizontalAlignment horizontal_alignment = HorizontalAlignment::kLeft;

  int margin_x = 0;
  int margin_y = 0;
  int left_offset = 0;  // Moves the text to the right.
  int right_inset = 0;  // Is taken off its width.

  int glow_radius = 0;    // 0 is no glow.
  int shadow_margin = 4;  // The room on each side for the shadow, which the view switches on.
  Colour shadow_colour = kBlack;

  bool caret_shown = false;
  size_t caret_index = 0;

 private:
  int TextWidthWithin(int width) const { return width - 2 * margin_x - right_inset; }
  int ShadowRoom() const { return view().GetShadowShown() ? 2 * shadow_margin : 0; }
  int OneLineWidth() const;
  // Of what is drawn in a line of `room` pixels.
  int ShownWidth(int room) const;
  void DrawShadow(Canvas& canvas, std::optional<size_t> caret);

  std::u16string text_;
  TextLayout layout_;
};

}  // namespace foyer
