// The controls that edit no value: links, texts and buttons.
#pragma once

#include "engine/textui/setup/page_control.h"

namespace foyer {

class SubmenuControl : public PageControl {
 public:
  using PageControl::PageControl;
  Status Draw() override;

 private:
  Status OnKey(KeyKind key, const ActionRecord&) override;
  Status OnRefreshDue() override { return Status::kSuccess; }
};

// A fixed item of the engine. It takes Enter and does nothing with it.
class MemoControl : public PageControl {
 public:
  using PageControl::PageControl;

 private:
  Status OnKey(KeyKind key, const ActionRecord&) override {
    return key == KeyKind::kEnter ? Status::kSuccess : Status::kUnsupported;
  }
};

// A heading between the controls.
class HeadingControl : public PageControl {
 public:
  using PageControl::PageControl;
  Status SetFocus(bool) override { return Status::kUnsupported; }

 private:
  TextAttribute PromptColours() const override {
    return background_ | (grayed_ ? attribute::kDarkGrey : attribute::kBlack);
  }
  Status OnRefreshDue() override { return Status::kSuccess; }
};

class TextControl : public PageControl {
 public:
  using PageControl::PageControl;
  Status SetFocus(bool) override { return Status::kUnsupported; }

 private:
  std::u16string PromptText() const override;
  std::optional<std::u16string> ValueText() const override;
  TextAttribute PromptColours() const override { return background_ | attribute::kDarkGrey; }
  void DrawValue(const TextRect& area, TextAttribute) override {
    PageControl::DrawValue(area, PromptColours());
  }
  Status OnRefreshDue() override { return Status::kSuccess; }
};

class ActionControl : public PageControl {
 public:
  using PageControl::PageControl;

 private:
  Status OnKey(KeyKind key, const ActionRecord&) override;
  Status OnRefreshDue() override;
};

class ResetButtonControl : public PageControl {
 public:
  using PageControl::PageControl;

 private:
  Status OnKey(KeyKind key, const ActionRecord&) override;
};

}  // namespace foyer
