#include "engine/post/graphics_screen.h"

#include <algorithm>

#include "engine/core/engine_state.h"
#include "engine/post/console.h"

namespace foyer {
namespace {

size_t Distance(Resolution a, Resolution b) {
  const auto between = [](size_t x, size_t y) { return std::max(x, y) - std::min(x, y); };
  return between(a.width, b.width) + between(a.height, b.height);
}

void EnsureGopMode(Resolution wanted) {
  if (!wanted.empty() && GetGopResolution() != wanted) SelectGopMode(wanted);
}

}  // namespace

Resolution GetGopResolution() {
  if (!EngineGraphicsOutput) return {};
  return {EngineGraphicsOutput->mode->info->width, EngineGraphicsOutput->mode->info->height};
}

std::vector<std::optional<Resolution>> ListGopModes(uefi::GraphicsOutputProtocol& output) {
  std::vector<std::optional<Resolution>> modes(output.mode->max_mode);
  for (uint32_t number = 0; number < modes.size(); ++number) {
    PoolPtr<uefi::GraphicsModeInfo> info;
    size_t size = 0;
    const Status status = output.QueryMode(&output, number, &size, std::out_ptr(info));
    if (Succeeded(status) && info) modes[number] = {info->width, info->height};
  }
  return modes;
}

void SelectGopMode(Resolution wanted) {
  if (!EngineGraphicsOutput) return;
  const auto modes = ListGopModes(*EngineGraphicsOutput);
  uint32_t best = 0;
  for (uint32_t number = 0; number < modes.size(); ++number) {
    if (!modes[number]) continue;
    if (!modes[best] || Distance(*modes[number], wanted) <= Distance(*modes[best], wanted)) best = number;
  }
  IgnoreStatus(EngineGraphicsOutput->SetMode(EngineGraphicsOutput, best));
}

Status SetGraphicsModeWidth1024(uefi::GraphicsOutputProtocol& output) {
  const auto modes = ListGopModes(output);
  for (uint32_t number = 0; number < modes.size() && modes[number]; ++number) {
    if (modes[number]->width == 1024) return output.SetMode(&output, number);
  }
  return Status::kUnsupported;
}

void RestoreLogoGopMode() { EnsureGopMode(LogoResolution); }

Result<BltImage> ReadScreenArea(size_t left, size_t top, Resolution size) {
  if (!EngineGraphicsOutput || size.empty()) return Status::kUnsupported;
  BltImage image = TRY(BltImage::Create(size));
  TRY(EngineGraphicsOutput->Blt(EngineGraphicsOutput, image.data(), uefi::BltOperation::kVideoToBuffer, left,
                                top, 0, 0, size.width, size.height, 0));
  return image;
}

Result<BltImage> SaveGopScreen() { return ReadScreenArea(0, 0, GetGopResolution()); }

void WriteScreen(BltImage& screen) {
  if (!EngineGraphicsOutput) return;
  IgnoreStatus(EngineGraphicsOutput->Blt(EngineGraphicsOutput, screen.data(),
                                         uefi::BltOperation::kBufferToVideo, 0, 0, 0, 0, screen.width(),
                                         screen.height(), 0));
}

void RestoreGopScreen(BltImage& screen) {
  SetScreenMode(ScreenMode::kGraphics);
  EnsureGopMode(screen.size());
  WriteScreen(screen);
}

}  // namespace foyer
