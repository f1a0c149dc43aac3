// Finds the graphics mode that suits the display.
#include "engine/post/boot_logo.h"
#include "engine/post/console.h"
#include "engine/post/graphics_screen.h"
#include "engine/post/passwords.h"
#include "engine/post/text_output.h"
#include "platform/support/protocol.h"
#include "platform/uefi/edid.h"

namespace foyer {
namespace {

constexpr Resolution kStandardResolution{1024, 768};
// Where the choice is passed on, this number stands for "none": no mode of that number is ever taken.
constexpr uint32_t kNoMode = 255;

// Empty when the display does not tell.
Resolution NativeResolution(const uefi::EdidActiveProtocol* display) {
  if (!display || !display->edid) return {};
  const auto edid = ReadAt<uefi::EdidBlock>({display->edid, display->size});
  if (!edid || !(edid->features & uefi::EdidBlock::kFirstTimingPreferred)) return {};
  return {edid->timings[0].width(), edid->timings[0].height()};
}

std::optional<uint32_t> ChooseMode(std::span<const std::optional<Resolution>> modes, Resolution native) {
  std::optional<uint32_t> exact, same_shape, standard;
  for (uint32_t number = 0; number < modes.size(); ++number) {
    if (number == kNoMode || !modes[number]) continue;
    const Resolution mode = *modes[number];
    if (mode == kStandardResolution) standard = number;
    if (native.empty()) continue;
    if (mode == native) exact = number;
    if (native.width * mode.height == native.height * mode.width) same_shape = number;
  }
  return exact ? exact : same_shape ? same_shape : standard;
}

}  // namespace

void SetNativeGopMode() {
  const Handle device = FindGraphicsDevice();
  auto* output = HandleProtocol<uefi::GraphicsOutputProtocol>(device);
  if (!output) return;
  const auto* display = HandleProtocol<uefi::EdidActiveProtocol>(device);
  if (!display || NativeLogoRequested()) {
    const std::optional<uint32_t> mode = ChooseMode(ListGopModes(*output), NativeResolution(display));
    if (!mode) return;
    IgnoreStatus(output->SetMode(output, *mode));
  }
  ClearGraphicsScreen();
}

}  // namespace foyer
