#include "frontend/bridge/function_keys.h"

#include "engine/post/key_map.h"
#include "frontend/dialogs/confirm_actions.h"
#include "frontend/features/screen_capture.h"
#include "frontend/pages/advanced_mode.h"
#include "frontend/pages/easy_mode.h"
#include "frontend/pages/fan_page.h"
#include "frontend/pages/favourites_page.h"

namespace foyer {
namespace {

using enum uefi::ScanCode;

constexpr FunctionKey kFunctionKeys[] = {
    {{kF3}, OnFavouritesKey},     {{kF7}, OnToggleModeKey}, {{kF8}, OnVyBootMenuKey},
    {{kF12}, OnScreenCaptureKey}, {{kF6}, OpenFanPageKey},  {{kF10}, OnSaveKey},
    {{kF2}, OnPreviousValuesKey}, {{kF5}, OnDefaultsKey},   {{kF1}, ShowGeneralHelp},
    {{kEscape}, OnEscapeKey},     {{kF11}, [] {}},  // Reserved.
};

}  // namespace

std::span<const FunctionKey> FunctionKeyTable() { return kFunctionKeys; }

void FunctionKeyDispatch(const EngineKeyData& key) {
  for (const FunctionKey& row : kFunctionKeys) {
    if (KeyMatches(key, row.key)) row.handler();
  }
}

}  // namespace foyer
