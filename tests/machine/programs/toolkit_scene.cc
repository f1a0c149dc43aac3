// Started in place of the board: draws a scene many times over while timer interrupts come in, then takes
// clicks.
#include <algorithm>

#include "board/core/flash_chip.h"
#include "board/core/log.h"
#include "board/images/image_service.h"
#include "board/pointer/pointer_device.h"
#include "engine/post/graphics_screen.h"
#include "frontend/bridge/pointer_adapter.h"
#include "images/toolkit.h"
#include "platform/protocols/image_resource.h"
#include "platform/support/event.h"
#include "platform/support/firmware_file.h"
#include "platform/support/protocol.h"
#include "platform/uefi/dxe_services.h"
#include "toolkit/runtime/desktop.h"
#include "toolkit/runtime/screen_manager.h"
#include "toolkit/text/text_label.h"
#include "toolkit/views/shape_element.h"
#include "toolkit/views/widget.h"

namespace foyer {
namespace {

using namespace std::chrono_literals;

constexpr int kFrames = 100;
constexpr std::u16string_view kTexts[] = {u"Français", u"Русский", u"简体中文", u"日本語 セットアップ",
                                          u"한국어"};

// Turns green when it is clicked.
class Card : public CWidget {
 public:
  Card(CView& parent, int index) : CWidget(parent), index_(index) {
    using enum Property;
    SetProperties(PropertyList{{kShadowShown, true},
                               {kBorderShown, true},
                               {kFillShown, true},
                               {kFrameInset, 14},
                               {kCornerRadius, 10},
                               {kFillColour, kWhite},
                               {kTextColour, kBlack}}
                      .At(60, 60 + 130 * index)
                      .Sized(560, 120));
    UpdateStateColours();

    auto& label = Create<CTextLabel>(content_view());
    label.font_size = 36;
    label.view().SetForegroundColour(kBlack);
    label.view().SetX(40);
    label.view().SetSize({400, 120});
    label.SetText(kTexts[index]);

    CView& icon = CView::Create(content_view());
    icon.SetPosition({470, 44});
    icon.SetSize({32, 32});
    icon.SetImageById(ImagePackageGuid, img::kHandCursor);
    icon.SetImageShown(true);
    icon.SetPivotX(16);
    icon.SetPivotY(16);
    icon.SetRotation(30 * index);
  }

  void OnClick(const PointerEvent&) override {
    frame().fill = 0xFF00FF00;
    view().SetNeedsRepaint();
    DrawOneFrame();
    board::Log(u"clicked card %d", index_);
  }

 private:
  int index_;
};

void LoadFont() {
  GetFontTable().Clear();
  if (auto file = ReadFvRawSection(FontFileGuid1)) GetFontTable().Add(FontFileGuid1, std::move(*file));
}

// The volume is opened but not dispatched: only its fonts and images are wanted.
Status OpenResources() {
  PoolBuffer volume = TRY(TRY(board::FlashChip::Find()).ReadVolume());
  Handle handle = nullptr;
  auto* dxe = static_cast<uefi::DxeServices*>(FindConfigTable(uefi::DxeServices::kGuid));
  TRY(dxe->ProcessFirmwareVolume(volume.data(), volume.size(), &handle));
  volume.Release();
  LoadFont();
  TRY(board::InstallImageService());
  return LocateProtocol<ImageResourceProtocol>()->OpenPackage(&ImagePackageGuid);
}

void BuildScene(CView& page) {
  page.SetBackgroundColour(0xFF8FA8C8);
  for (size_t index = 0; index < std::size(kTexts); ++index) Create<Card>(page, index);
  CView& veil = Create<CShapeElement>(page, ShapeStyle::kFadeToLeft).view();
  veil.SetPosition({560, 40});
  veil.SetSize({420, 680});
  veil.SetForegroundColour(0xFF602080);
}

int CountMissingGlyphs() {
  const Font font = GetFontTable().Find({}, CTextLabel::kDefaultFontSize);
  int missing = 0;
  for (const auto text : kTexts)
    missing += std::ranges::count_if(text, [&](char16_t c) { return !font.HasGlyph(c); });
  return missing;
}

// Each frame is rendered from nothing, glyphs too.
int CountDifferingFrames() {
  CScreenManager& screen = GetScreenManager();
  screen.Update();
  const std::vector<uint32_t> first(screen.bitmap().pixels().begin(), screen.bitmap().pixels().end());
  int differing = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    LoadFont();
    screen.root()->DropSurfaces();
    screen.RequestLayout();
    screen.Update();
    differing += !std::ranges::equal(first, screen.bitmap().pixels());
  }
  return differing;
}

Status Run() {
  TRY(OpenResources());
  TRY(board::InstallPointerDevice());
  auto* output = LocateProtocol<uefi::GraphicsOutputProtocol>();
  if (!output) return Status::kNotFound;
  for (uint32_t mode = 0; const auto& size : ListGopModes(*output)) {
    if (size == Resolution{1024, 768}) TRY(output->SetMode(output, mode));
    ++mode;
  }
  CDesktop& desktop = OpenDesktop(*output);
  BuildScene(desktop.view());

  int interrupts = 0;
  Event timer = TRY(Event::OnSignal([&] { ++interrupts; }));
  TRY(timer.SetPeriodic(1ms));
  const int differing = CountDifferingFrames();
  board::Log(u"%d of %d frames differ, %d glyphs missing, timer %s", differing, kFrames, CountMissingGlyphs(),
             interrupts > 0 ? u"ran" : u"stood still");

  const PointerAdapter pointer(*LocateProtocol<PointerDeviceProtocol>(), desktop.screen_size());
  board::Log(u"waiting for clicks");
  RunMainLoop();
  return Status::kSuccess;
}

}  // namespace

Status EFIAPI ToolkitSceneEntry(Handle, uefi::SystemTable*) {
  IgnoreStatus(Boot().SetWatchdogTimer(0, 0, 0, nullptr));
  board::Log(u"scene ended: %r", Run());
  hardware::Halt();
}

}  // namespace foyer
