// The few values that all of the engine shares. There is one thread; notify functions read and write them
// too.
#pragma once

#include "platform/uefi/graphics_output.h"
#include "platform/uefi/hii.h"

namespace foyer {

// Peers see these numbers through the POST manager.
enum class PostPhase : uint64_t {
  kStarted = 0,
  kTextScreen = 1,
  kQuietLogo = 2,
  kWaitingForKeys = 3,
  kSetup = 4,
  kGraphicalUi = 5,
  kBootMenu = 6,
  kBooting = 7,
};

inline PostPhase PostState = PostPhase::kStarted;

inline uefi::Handle EngineImageHandle = nullptr;

// The engine's own strings; null when they could not be registered.
inline uefi::HiiHandle EngineHiiHandle = nullptr;

// What the engine draws on; null when there is none.
inline uefi::GraphicsOutputProtocol* EngineGraphicsOutput = nullptr;

// Non-zero when POST shows the logo rather than text.
inline uint8_t QuietBootMode = 0;

// The size of the text screen.
inline size_t TextColumns = 100;
inline size_t TextRows = 31;

}  // namespace foyer
