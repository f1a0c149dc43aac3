#include "board/console/display_modes.h"

#include <algorithm>

#include "board/core/service_hooks.h"
#include "platform/support/pool.h"
#include "platform/support/protocol.h"
#include "platform/uefi/graphics_output.h"
#include "platform/uefi/text_output.h"

namespace foyer::board {
namespace {

using Graphics = uefi::GraphicsOutputProtocol;
using Console = uefi::SimpleTextOutputProtocol;

constexpr uint32_t kWidth = 1024;
constexpr uint32_t kHeight = 768;
constexpr size_t kColumns = 100;
constexpr size_t kRows = 31;

// The first mode of our width stands for the one of our size. All other numbers keep their meaning, since the
// platform's own console remembers them.
struct ModeAlias {
  Graphics* output;
  Graphics original;
  uint32_t first_of_width;
  uint32_t wanted;

  uint32_t Resolve(uint32_t mode) const { return mode == first_of_width ? wanted : mode; }
};

std::vector<ModeAlias> aliases;

const ModeAlias& AliasOf(Graphics* output) { return *std::ranges::find(aliases, output, &ModeAlias::output); }

Status EFIAPI QueryAliasedMode(Graphics* self, uint32_t mode, size_t* size, uefi::GraphicsModeInfo** info) {
  return AliasOf(self).original.QueryMode(self, AliasOf(self).Resolve(mode), size, info);
}

Status EFIAPI SetAliasedMode(Graphics* self, uint32_t mode) {
  return AliasOf(self).original.SetMode(self, AliasOf(self).Resolve(mode));
}

std::optional<ModeAlias> FindAlias(Graphics& output) {
  std::optional<uint32_t> first_of_width;
  for (uint32_t mode = 0; mode < output.mode->max_mode; ++mode) {
    PoolPtr<uefi::GraphicsModeInfo> info;
    size_t size = 0;
    const Status status = output.QueryMode(&output, mode, &size, std::out_ptr(info));
    if (Failed(status) || info->width != kWidth) continue;
    if (info->height == kHeight) {
      return first_of_width.transform(
          [&](uint32_t first) { return ModeAlias{&output, output, first, mode}; });
    }
    first_of_width = first_of_width.value_or(mode);
  }
  return std::nullopt;
}

decltype(Console::Reset) platform_reset = nullptr;

Status EFIAPI ResetKeepingMode(Console* self, bool extended_verification) {
  const int32_t mode = self->mode->mode;
  const Status status = platform_reset(self, extended_verification);
  if (self->mode->mode != mode) IgnoreStatus(self->SetMode(self, mode));
  return status;
}

void SelectTextMode(Console& console) {
  for (int32_t mode = 0; mode < console.mode->max_mode; ++mode) {
    size_t columns = 0;
    size_t rows = 0;
    if (Succeeded(console.QueryMode(&console, mode, &columns, &rows)) && columns == kColumns &&
        rows == kRows) {
      IgnoreStatus(console.SetMode(&console, mode));
    }
  }
}

}  // namespace

void AdjustDisplayModes() {
  for (const Handle handle : LocateHandles(Graphics::kGuid)) {
    Graphics& output = *HandleProtocol<Graphics>(handle);
    const std::optional<ModeAlias> alias = FindAlias(output);
    if (!alias) continue;
    aliases.push_back(*alias);
    HookService(output.QueryMode, QueryAliasedMode);
    HookService(output.SetMode, SetAliasedMode);
  }
  if (Console* console = System().con_out) {
    SelectTextMode(*console);
    platform_reset = HookService(console->Reset, ResetKeepingMode);
    IgnoreStatus(console->ClearScreen(console));
  }
}

}  // namespace foyer::board
