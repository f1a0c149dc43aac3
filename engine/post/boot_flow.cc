#include "engine/post/boot_flow.h"

#include <algorithm>
#include <tuple>

#include "engine/boot/boot_launch.h"
#include "engine/boot/legacy_order.h"
#include "engine/core/engine.h"
#include "engine/core/engine_state.h"
#include "engine/core/hook_table.h"
#include "engine/data/default_sets.h"
#include "engine/data/variable_storage.h"
#include "engine/forms/hii_strings.h"
#include "engine/forms/languages.h"
#include "engine/post/boot_flow_codes.h"
#include "engine/post/console.h"
#include "engine/post/passwords.h"
#include "engine/post/post_keys.h"
#include "engine/post/settings_failure.h"
#include "engine/post/setup_entry.h"
#include "platform/hardware.h"
#include "platform/protocols/legacy_bios.h"
#include "platform/support/protocol.h"
#include "platform/support/scoped_value.h"
#include "platform/support/wait.h"
#include "platform/uefi/text_output.h"
#include "strings/boot.h"

namespace foyer {
namespace {

using namespace std::chrono_literals;
using enum BootFlowCode;

// Stages that other drivers can register for.
constexpr Guid PostBootFlowStartGuid = "FEF8E123-4A35-404C-9495-DCCE763711EF"_guid;
constexpr Guid PostTimeoutStartGuid = "1CBFC9B6-7F1E-4E9E-801F-FBCE4D92A76D"_guid;
constexpr Guid PostTimeoutEndGuid = "CAD40D6E-C871-4398-910D-2D74EE94711A"_guid;
constexpr Guid SetupExitedGuid = "03CCB061-CDA8-4C45-9609-ECDBCFD9E239"_guid;
constexpr Guid FirstBootAttemptDoneGuid = "C48D651C-9D0E-4CE7-AD39-EDD1AB836B30"_guid;

size_t BootFlowNesting = 0;

// Nothing means for ever.
using Timeout = std::optional<std::chrono::milliseconds>;

Timeout ReadPostTimeout() {
  constexpr uint16_t kDefaultSeconds = 10, kForEver = 0xFFFF, kLongestSeconds = 6553;
  constexpr auto kLongest = 0xFFFE * 100ms;
  const Result<uint16_t> seconds =
      ReadAt<uint16_t>(ReadVariableByIndex(VariableIndex::kPostTimeout).value_or({}));
  if (!seconds) {
    IgnoreStatus(WriteVariableByIndex(VariableIndex::kPostTimeout, AsBytes(kDefaultSeconds)));
    return std::chrono::seconds(kDefaultSeconds);
  }
  if (*seconds == kForEver) return std::nullopt;
  return *seconds >= kLongestSeconds ? kLongest : std::chrono::seconds(*seconds);
}

// A fast boot has no wait, so a key that the keyboard controller already holds gets a second to arrive.
void CollectEarlyKey() {
  constexpr uint16_t kKeyboardStatusPort = 0x64, kPostCodePort = 0x80;
  constexpr uint8_t kByteWaiting = 0x01;
  if (EnterSetupFlag || ReadBootFlowVariable() != kFastBoot) return;
  const uint8_t keyboard_status = hardware::ReadPort8(kKeyboardStatusPort);
  if (!(keyboard_status & kByteWaiting)) return;

  Result<Event> poll = Event::OnSignal(RunPollPostKeysHook);
  if (poll) IgnoreStatus(poll->SetPeriodic(100ms));
  hardware::WritePort8(kPostCodePort, keyboard_status);
  Stall(1s);
  RunPollPostKeysHook();
}

// A code in "BootFlow" goes before one from a key. False when the request calls off a fast boot.
bool MergeEarlyRequest() {
  if (!PostRequestPending()) return true;
  const BootFlowCode stored = ReadBootFlowVariable();
  if (stored == kFastBoot && (CurrentBootFlow != kFastBoot || EnterSetupFlag)) return false;
  if (stored == kNormal) {
    // Should the write fail, the boot flow finds no code there and the key's is lost, as a key pressed later
    // than the wait would be.
    IgnoreStatus(WriteBootFlowVariable(CurrentBootFlow));
  } else {
    CurrentBootFlow = kNormal;
  }
  return true;
}

void WaitForRequest(Timeout timeout) {
  SignalProtocolGuid(PostTimeoutStartGuid);
  const auto poll = [] {
    if (PostRequestPending()) return true;
    RunPollPostKeysHook();
    RunPostWaitLoopHook();
    return false;
  };
  if (!timeout) {
    while (!poll()) Stall(1ms);
  } else if (*timeout > 0ms) {
    IgnoreStatus(WaitUntil(*timeout, poll));
  }
  SignalProtocolGuid(PostTimeoutEndGuid);
}

// The request acts at this start only: the record holds none once it is read, so a restart in the middle of
// this start, or the one after it, opens no update. One that cannot be cleared is not acted on.
bool TakeUpdateRequest() {
  const uint8_t stored = ReadVariable<uint8_t>(kEnterVyUpdateVariable).value_or(0);
  if (stored == 0) return false;
  return Succeeded(WriteEnterVyUpdateVariable(0)) && stored == kUpdateRequested;
}

void PrepareBootFlow() {
  // A fast boot that is called off comes here again, still asked for the update.
  if (TakeUpdateRequest()) UpdateRequested = true;
  if (UpdateRequested) CurrentBootFlow = kFirmwareUpdate;
  RunBootFlowStartHook();
  EnsureConsole();
  if (!LiveCache) IgnoreStatus(BuildVariableCache());
  StopPostKeyTimer();
  CollectEarlyKey();
}

Status LeaveBootFlow(Status status) {
  ForgetKeysTypedForSetup();
  CurrentBootFlow = kNormal;
  // Once the code was taken the record holds none already. A fast boot called off by an early key comes here
  // before that, and should the write fail, the next call runs the 7 that the record still holds.
  IgnoreStatus(ClearBootFlowCode());
  return status;
}

// POST, then setup and the boot attempts, which take turns until something boots. The run has one result:
// that of the boot flow's code, then of setup and of the boot attempts, each as it comes.
class BootLoop {
 public:
  // The outermost call.
  Status Run() {
    if (!RunPost()) return LeaveBootFlow(Status::kUnsupported);
    bool setup_requested = EnterSetupFlag;
    while (true) {
      RunSetupIf(setup_requested);
      if (BootFlowHold) HoldInSetup();
      const Next next = TryBooting();
      if (next == Next::kLeave) return LeaveBootFlow(status_);
      if (next == Next::kNothingBooted && SystemAccessLevel == AccessLevel::kUser) TryLegacyBios();
      setup_requested = true;
    }
  }

  // A call from a booted program. A user never gets in.
  Status OpenSetup() {
    RunSetupIf(true);
    return status_;
  }

 private:
  enum class Next { kSetup, kNothingBooted, kLeave };

  void RunSetupIf(bool requested) {
    EnterSetupFlag = requested && SystemAccessLevel != AccessLevel::kUser;
    if (!EnterSetupFlag) {
      ForgetKeysTypedForSetup();
      return;
    }
    const ScopedValue no_messages(PostMessagesEnabled, false);
    if (PostState != PostPhase::kBootMenu) PostState = PostPhase::kSetup;
    ResetConsoleInput();
    status_ = RunSetupUi();
    ForgetKeysTypedForSetup();
    SignalProtocolGuid(SetupExitedGuid);
  }

  // Everything up to the end of the wait. False when a fast boot is called off.
  bool RunPost() {
    EnumerateBootOptions();
    BuildLanguageList();
    FormatBannerStrings();
    PostState = PostPhase::kWaitingForKeys;
    Timeout timeout = ReadPostTimeout();
    RunPollPostKeysHook();
    if (!MergeEarlyRequest()) return false;
    SignalProtocolGuid(PostBootFlowStartGuid);
    CheckSettingsFailure();

    status_ = RunBootFlow();
    if (status_ == Status::kUnsupported) {
      BootFlowHold = true;
      if (timeout != 0ms) timeout = std::nullopt;
    }
    if (status_ == Status::kNotStarted) timeout = 0ms;
    if (CurrentBootFlow != kFastBoot) {
      CurrentBootFlow = kNormal;
    } else if (SystemAccessLevel == AccessLevel::kNone && GetPasswordInstalledBits().user) {
      return false;
    }

    WaitForRequest(timeout);
    if (!BootFlowHold && CurrentBootFlow != kNormal) {
      // The code that a key chose runs, but the first run's result stands. Should the write fail, the run
      // finds no code, as any reader would: the first run took the stored one.
      IgnoreStatus(WriteBootFlowVariable(CurrentBootFlow));
      IgnoreStatus(RunBootFlow());
    }
    return true;
  }

  [[noreturn]] void HoldInSetup() {
    while (SystemAccessLevel != AccessLevel::kUser) RunSetupIf(true);
    hardware::Halt();
  }

  static void TryLegacyBios() {
    if (auto* bios = LocateProtocol<LegacyBiosProtocol>())
      IgnoreStatus(bios->LegacyBoot(bios, nullptr, 0, nullptr));
  }

  // The options before the first that is missing or inactive.
  static std::vector<uint16_t> BootableOrder() {
    std::vector<uint16_t> order = BootOptions().StoredOrder();
    order.erase(std::ranges::find_if_not(order, IsActive), order.end());
    return order;
  }

  static bool IsActive(uint16_t number) {
    const BootOptionRecord* option = FindBootOption(number);
    return option && option->active();
  }

  static bool IsWorthTrying(uint16_t number) {
    const BootOptionRecord* option = FindBootOption(number);
    return IsActive(number) && (!option->legacy() || HasBootableLegacyDevice(*option));
  }

  Next TryBooting() {
    if (ReadVariableCached(VariableIndex::kPasswords).value_or({}).size() < SetupPasswordData::kStoredSize) {
      IgnoreStatus(EngineCleanup(ReloadSetupData()));
    }
    PostState = PostPhase::kBooting;
    RunBeforeDefaultBootHook();
    if (const Result<uint16_t> next = ReadVariable<uint16_t>(kBootNextVariable)) {
      IgnoreStatus(DeleteVariable(kBootNextVariable));
      if (CurrentBootFlow == kFastBoot) return Next::kLeave;
      IgnoreStatus(BootByOptionNumber(*next));
    }
    const std::vector<uint16_t> order = BootableOrder();
    return order.empty() ? WaitWithoutOptions() : TryOrder(order);
  }

  Next WaitWithoutOptions() {
    for (status_ = RunBootFlowFallback(); status_ == Status::kNotStarted;) {
      if (auto* console = System().con_out)
        IgnoreStatus(console->OutputString(console, EngineText(str::kNoOptionToBoot).c_str()));
      WaitForConsoleKey();
      RunPollPostKeysHook();
      if (EnterSetupFlag) return Next::kSetup;
      status_ = RunBootFlowFallback();
      CurrentBootFlow = kNormal;
    }
    return Next::kNothingBooted;
  }

  Next TryOrder(std::span<const uint16_t> order) {
    while (true) {
      for (size_t place = 0; place < order.size(); ++place) {
        if (!IsWorthTrying(order[place])) continue;
        status_ = BootByOptionNumber(order[place], order.subspan(place));
        if (std::exchange(attempted_, true)) continue;
        SignalProtocolGuid(FirstBootAttemptDoneGuid);
        if (CurrentBootFlow == kFastBoot) return Next::kLeave;
      }
      status_ = RunBootFlowFallback();
      if (status_ != Status::kNotStarted) return Next::kNothingBooted;
      RunPollPostKeysHook();
      if (EnterSetupFlag) return Next::kSetup;
    }
  }

  Status status_ = Status::kUnsupported;
  bool attempted_ = false;
};

}  // namespace

Status EFIAPI PostMgrRunBootFlow() {
  const ScopedValue nesting(BootFlowNesting, BootFlowNesting + 1);
  if (BootFlowNesting > 1) return BootLoop().OpenSetup();

  PrepareBootFlow();
  const ScopedApplicationTpl whatever_the_callers;
  return BootLoop().Run();
}

}  // namespace foyer
