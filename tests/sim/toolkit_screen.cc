#include "tests/sim/toolkit_screen.h"

#include <gtest/gtest.h>

#include <bit>

#include "board/images/image_service.h"
#include "engine/core/engine_state.h"
#include "engine/forms/hii_strings.h"
#include "platform/protocols/image_resource.h"
#include "platform/support/firmware_file.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "tests/sim/firmware.h"
#include "tests/sim/firmware_volume.h"
#include "tests/sim/paths.h"
#include "tests/sim/scheduler.h"
#include "tests/sim/user_pace.h"
#include "toolkit/runtime/clock.h"
#include "toolkit/runtime/desktop.h"
#include "toolkit/text/font_table.h"
#include "tools/common/tool.h"

namespace foyer::sim {
namespace {

void OpenFontsAndImages() {
  OpenVolume(ParseVolume(tools::ReadFile(BuildPath("foyer.fv"))));
  for (const Guid& font : {FontFileGuid1, FontFileGuid2, FontFileGuid3}) {
    Result<PoolBuffer> file = ReadFvRawSection(font);
    ASSERT_TRUE(file);
    GetFontTable().Add(font, std::move(*file));
  }
  ASSERT_EQ(board::InstallImageService(), Status::kSuccess);
  ASSERT_EQ(LocateProtocol<ImageResourceProtocol>()->OpenPackage(&ImagePackageGuid), Status::kSuccess);
}

Colour ColourOf(uefi::BltPixel pixel) { return WithAlpha(std::bit_cast<Colour>(pixel), kOpaqueAlpha); }

}  // namespace

void RegisterDriverStrings() {
  static const Bytes list = tools::ReadFile(BuildPath("generated/strings.hii"));
  auto* database = LocateProtocol<uefi::HiiDatabaseProtocol>();
  ASSERT_NE(database, nullptr);
  ASSERT_EQ(database->NewPackageList(database, reinterpret_cast<const uefi::PackageListHeader*>(list.data()),
                                     nullptr, &EngineHiiHandle),
            Status::kSuccess);
  PlatformLangCache = "en-US";  // Which the front end would have taken from "PlatformLang".
}

ToolkitScreen::ToolkitScreen(Size size) : display({{uint32_t(size.width), uint32_t(size.height)}}) {
  StartFirmware();
  GetTscFrequency();  // Before the loop, which might be suspended in the middle of measuring it.
  display.Install();
  keyboard.Install();
  OpenFontsAndImages();
  RegisterDriverStrings();
  OpenDesktop(display);
  GetApplication().pointer_adapter = this;
  Start(RunMainLoop);
  Settle();
}

// The loop stays suspended for good.
ToolkitScreen::~ToolkitScreen() {
  GetApplication().main_quit = true;
  CloseDesktop();
}

CView& ToolkitScreen::root() const { return GetDesktopObject()->view(); }

void ToolkitScreen::Reopen() { OpenDesktop(display); }

void ToolkitScreen::Bind(CWidget& widget, const PropertyList& properties) {
  widget.SetOwnerContext(this);
  widget.SetProperties(properties);
  widget.SetOwnerCallback([this](OwnerContext*, const OwnerEvent& event) { events.push_back(event); });
  widget.SetState(WidgetState::kNormal);
  widget.RegisterFocus();
}

std::vector<OwnerEventCode> ToolkitScreen::TakeEventCodes() {
  std::vector<OwnerEventCode> codes;
  for (const OwnerEvent& event : std::exchange(events, {})) codes.push_back(event.code);
  return codes;
}

void ToolkitScreen::Settle() {
  constexpr size_t kPasses = 4;
  RunUntil(std::chrono::seconds(10), [this, last = passes_ + kPasses] { return passes_ >= last; });
}

void ToolkitScreen::Wait(std::chrono::milliseconds time) {
  RunFor(time);
  Settle();
}

void ToolkitScreen::Press(Key key, uint32_t modifiers) {
  LookAtTheBox();
  keyboard.Press(key, modifiers);
  Settle();
}

void ToolkitScreen::Type(std::u16string_view text) {
  for (const char16_t character : text) Press(Key{character});
}

std::optional<PointerSample> ToolkitScreen::ReadPointer() {
  ++passes_;
  return std::exchange(pointer_changed_, false) ? std::optional(pointer_) : std::nullopt;
}

void ToolkitScreen::Report(PointerSample sample) {
  pointer_ = sample;
  pointer_changed_ = true;
  Settle();
  if (sample.action == PointerAction::kWheelUp || sample.action == PointerAction::kWheelDown)
    pointer_.action = PointerAction::kNone;
}

void ToolkitScreen::MoveTo(Point at) { Report({at, pointer_.action}); }
void ToolkitScreen::ButtonDown(PointerAction button) { Report({pointer_.position, button}); }
void ToolkitScreen::ButtonUp() { Report({pointer_.position, PointerAction::kNone}); }

void ToolkitScreen::Click(Point at, PointerAction button) {
  MoveTo(at);
  LookAtTheBox();
  ButtonDown(button);
  ButtonUp();
}

void ToolkitScreen::Click(std::u16string_view text) {
  Settle();
  const std::optional<ShownText> shown = FindShownText(text);
  ASSERT_TRUE(shown) << ToUtf8(text) << " is not among:\n" << DescribeShownTexts();
  Click(CentreOf(shown->area));
}

void ToolkitScreen::Drag(Point from, Point to) {
  MoveTo(from);
  ButtonDown();
  MoveTo(to);
  ButtonUp();
}

bool ToolkitScreen::Shows(std::u16string_view text) {
  Settle();
  return FindShownText(text).has_value();
}

std::vector<std::u16string> ToolkitScreen::Texts() {
  Settle();
  std::vector<std::u16string> texts;
  for (const ShownText& shown : ShownTexts()) texts.push_back(shown.text);
  return texts;
}

Colour ToolkitScreen::ColourAt(Point at) const { return ColourOf(display.At(at.x, at.y)); }

std::vector<Colour> ToolkitScreen::Pixels() const {
  std::vector<Colour> colours(display.pixels().size());
  std::ranges::transform(display.pixels(), colours.begin(), ColourOf);
  return colours;
}

void ToolkitScreen::SavePng(const std::string& path) {
  Settle();
  display.SavePng(path);
}

}  // namespace foyer::sim
