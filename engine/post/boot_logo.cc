#include "engine/post/boot_logo.h"

#include "engine/core/hook_table.h"
#include "engine/forms/hii_strings.h"
#include "engine/images/bmp_codec.h"
#include "engine/post/bgrt.h"
#include "engine/post/console.h"
#include "engine/post/graphics_screen.h"
#include "engine/post/image_drawing.h"
#include "engine/post/passwords.h"
#include "engine/post/post_manager.h"
#include "engine/post/text_output.h"
#include "engine/textui/message_window.h"
#include "platform/firmware_files.h"
#include "platform/protocols/logo_image_provider.h"
#include "platform/setup/setup_bytes.h"
#include "platform/support/firmware_file.h"
#include "platform/support/protocol.h"
#include "platform/support/scoped_value.h"
#include "platform/uefi/text_output.h"
#include "strings/post.h"

namespace foyer {
namespace {

constexpr Resolution kTextCell{8, 19};

// On such a screen the firmware's font is too small to read.
bool IsUltraHighResolution() {
  const Resolution screen = GetGopResolution();
  return screen.width >= 3840 || screen.height >= 2160;
}

void DrawLogoFile(ByteSpan file) {
  NativeLogoMode = NativeLogoRequested();
  if (NativeLogoMode) SetNativeGopMode();
  IgnoreStatus(
      DrawImageAt(file, {NativeLogoMode ? Placement::kTopCentre : Placement::kCentre}, SwitchMode::kToFit)
          .status());
}

// False when a picture could not be drawn. Only the first may switch the mode, which wipes the screen.
bool DrawProvidedImages(SwitchMode switch_mode) {
  bool all_drawn = true;
  for (const Handle handle : LocateHandles(LogoImageProviderProtocol::kGuid)) {
    auto* provider = HandleProtocol<LogoImageProviderProtocol>(handle);
    LogoImage image{};
    for (uint32_t cursor = 0; provider && Succeeded(provider->NextImage(provider, &cursor, &image));) {
      all_drawn &=
          bool(DrawImageAt({image.file, image.size}, {image.placement, image.x, image.y}, switch_mode));
      switch_mode = SwitchMode::kNever;
    }
  }
  return all_drawn;
}

Result<PoolBuffer> CaptureLogoBmp(const ScreenArea& box) {
  return EncodeBmp(TRY(ReadScreenArea(box.left, box.top, box.size)));
}

void DrawSetupHintText() {
  constexpr size_t kAboveBottom = 60;
  constexpr uefi::BltPixel kGrey{0x98, 0x98, 0x98};
  if (IsUltraHighResolution() || ReadStoredSetupByte(SetupByte::kShowSetupHint).value_or(0) != 1) return;
  IgnoreStatus(PostManager.DrawStringImage(EngineText(str::kSetupKeyHint).c_str(), 0, kAboveBottom,
                                           Placement::kBottomCentre, kGrey, {}));
}

void ShowEmptyTextScreen(uefi::SimpleTextOutputProtocol& console) {
  SetScreenMode(ScreenMode::kText);
  if (const std::optional<TextSize> size = ConsoleTextSize(); !size) {
    AdoptConsoleTextSize();
  } else if (size->columns > TextColumns && size->rows > TextRows) {
    IgnoreStatus(SelectTextMode());
  }
  IgnoreStatus(console.EnableCursor(&console, false));
  IgnoreStatus(console.SetAttribute(&console, kBlankCell.attribute));
  IgnoreStatus(console.ClearScreen(&console));
  // Blank rows are then never written, which would wipe the logo.
  ShadowTextScreen.fill(kBlankCell);
}

// Draws it in the corner of the text area, which the console centres on the screen. Gives the rows it covers.
int DrawTextScreenLogo() {
  if (!EngineGraphicsOutput) return 0;
  const Result<PoolBuffer> file = ReadFvRawSection(TextLogoFileGuid);
  if (!file) return 0;
  const Resolution screen = GetGopResolution();
  const ImagePosition corner{.x = intptr_t(screen.width - TextColumns * kTextCell.width) / 2,
                             .y = intptr_t(screen.height - TextRows * kTextCell.height) / 2};
  const Resolution logo = DrawImageAt(*file, corner, SwitchMode::kNever).value_or({});
  BgrtClearDisplayed();
  return AlignUp(logo.height, kTextCell.height) / kTextCell.height;
}

}  // namespace

void ShowBootLogo() {
  {
    const ScopedValue collecting(LogoDrawing, 1);
    const Result<PoolBuffer> file = ReadFvRawSection(PostLogoFileGuid);
    if (file) DrawLogoFile(*file);
    if (!DrawProvidedImages(file ? SwitchMode::kNever : SwitchMode::kToFit)) return;
  }
  if (NativeLogoMode) {
    const ScreenArea box = LogoBoundingBox();
    if (Result<PoolBuffer> bitmap = CaptureLogoBmp(box)) PublishBgrt(*bitmap, box.left, box.top);
  }
  DrawSetupHintText();
  LogoResolution = GetGopResolution();
}

void ShowSetupHintImage() {
  if (!IsUltraHighResolution() || !ReadStoredSetupByte(SetupByte::kShowSetupHint).value_or(0)) return;
  const Result<PoolBuffer> file = ReadFvRawSection(SetupHintFileGuid);
  if (!file) return;
  NativeLogoMode = false;
  const ScopedValue collecting(LogoDrawing, 1);
  IgnoreStatus(DrawImageAt(*file, {Placement::kBottomCentre}, SwitchMode::kToFit).status());
}

void DrawPostLogo() {
  if (!System().con_out) return;
  const bool past_post = PostState >= PostPhase::kBootMenu;
  if (!past_post) PostState = PostPhase::kTextScreen;
  ShowEmptyTextScreen(*System().con_out);
  if (past_post) {
    BgrtClearDisplayed();
    return;
  }
  SetMessageWindowTop(DrawTextScreenLogo());
  RunAfterPostLogoHook();
}

void HideBootLogo() {
  ClearGraphicsScreen();
  BgrtClearDisplayed();
}

}  // namespace foyer
