#include "engine/boot/driver_health.h"

#include <algorithm>

#include "engine/boot/device_path_text.h"
#include "engine/data/variable_cache.h"
#include "engine/forms/hii_strings.h"
#include "engine/post/post_manager.h"
#include "platform/setup/boot_variables.h"
#include "platform/support/protocol.h"
#include "platform/support/wide_format.h"
#include "platform/uefi/component_name.h"
#include "platform/uefi/driver_health.h"
#include "platform/uefi/hii_config.h"
#include "strings/security.h"

namespace foyer {
namespace {

using uefi::DriverHealthProtocol;
using uefi::HealthState;

struct DriverHealthNode {
  Handle controller;
  Handle child;
  HealthState state;
};

struct HealthReport {
  HealthState state{};
  PoolPtr<uefi::HealthMessage> messages;
  HiiHandle form = nullptr;
};

// A handle rather than its protocol, since the driver can be unloaded.
Handle selected_driver = nullptr;
std::vector<DriverHealthNode> nodes;

Handle NthDriver(size_t number) {
  const std::vector<Handle> drivers = LocateHandles(DriverHealthProtocol::kGuid);
  return number < drivers.size() ? drivers[number] : nullptr;
}

Result<HealthState> StateOf(Handle driver, Handle controller, Handle child) {
  auto* health = HandleProtocol<DriverHealthProtocol>(driver);
  if (!health) return Status::kUnsupported;
  HealthState state{};
  TRY(health->GetHealthStatus(health, controller, child, &state, nullptr, nullptr));
  return state;
}

Result<HealthReport> ReportOn(DriverHealthNode& node) {
  auto* health = HandleProtocol<DriverHealthProtocol>(selected_driver);
  if (!health) return Status::kUnsupported;
  HealthReport report;
  TRY(health->GetHealthStatus(health, node.controller, node.child, &report.state,
                              std::out_ptr(report.messages), &report.form));
  node.state = report.state;
  return report;
}

Status Repair(Handle driver, Handle controller, Handle child) {
  auto* health = HandleProtocol<DriverHealthProtocol>(driver);
  return health ? health->Repair(health, controller, child, nullptr) : Status::kUnsupported;
}

std::u16string Line(const std::u16string& name, Result<HealthState> state) {
  constexpr StringId kStateTexts[] = {
      str::kHealthyState, str::kRepairRequiredState,    str::kConfigurationRequiredState,
      str::kFailedState,  str::kReconnectRequiredState, str::kRebootRequiredState};
  if (!state || std::to_underlying(*state) >= std::size(kStateTexts)) return name;
  return WideFormat(u"%s     %s", name, EngineText(kStateTexts[std::to_underlying(*state)]));
}

// In the driver's first language. Without a controller it is the driver's own name.
std::optional<std::u16string> NameFrom(Handle driver, Handle controller = nullptr, Handle child = nullptr) {
  auto* names = HandleProtocol<uefi::ComponentName2Protocol>(driver);
  if (!names || !names->supported_languages) return std::nullopt;
  const std::string_view languages = names->supported_languages;
  const std::string language(languages.substr(0, languages.find(';')));
  const char16_t* name = nullptr;
  const Status status = controller
                            ? names->GetControllerName(names, controller, child, language.c_str(), &name)
                            : names->GetDriverName(names, language.c_str(), &name);
  if (Failed(status) || !name) return std::nullopt;
  return name;
}

uintptr_t Number(Handle handle) { return reinterpret_cast<uintptr_t>(handle); }

size_t RebuildDriverHealthControllers(size_t driver) {
  nodes.clear();
  selected_driver = NthDriver(driver);
  const auto add_if_reported = [](Handle controller, Handle child) {
    const Result<HealthState> state = StateOf(selected_driver, controller, child);
    if (state) nodes.push_back({controller, child, *state});
  };
  const std::vector<Handle> handles = selected_driver ? AllHandles() : std::vector<Handle>();
  for (const Handle controller : handles) {
    add_if_reported(controller, nullptr);
    for (const Handle child : handles) add_if_reported(controller, child);
  }
  return nodes.size();
}

uint8_t ShowBox(const std::u16string& message, MessageBoxType type) {
  uint8_t button = kNoButton;
  IgnoreStatus(
      PostManager.ShowMessageBox(EngineText(str::kDriverHealth).c_str(), message.c_str(), type, &button));
  return button;
}

bool Confirmed(StringId question) {
  return ShowBox(EngineText(question), MessageBoxType::kOkCancel) == kFirstButton;
}

void ShowDriverHealthMessages(const uefi::HealthMessage* messages) {
  constexpr size_t kMostMessages = 15;
  std::u16string text;
  for (size_t i = 0; messages && i < kMostMessages && messages[i].hii_handle; ++i) {
    if (const auto message = GetHiiString(messages[i].hii_handle, messages[i].text)) text += *message + u'\n';
  }
  if (!text.empty()) ShowBox(text, MessageBoxType::kOk);
}

void LinkToForm(SetupControlRecord& control, HiiHandle form) {
  const auto page = std::ranges::find(Tables().pages, form, &SetupPageRecord::hii_handle);
  if (!form || page == Tables().pages.end()) return;
  control.target_page = page->index;
  page->flags.not_top_level = false;
  page->parent = control.page;
}

void ShowReport(SetupControlRecord& control, DriverHealthNode& node) {
  const Result<HealthReport> report = ReportOn(node);
  if (!report) return;
  ShowDriverHealthMessages(report->messages.get());
  if (report->state == HealthState::kConfigurationRequired) LinkToForm(control, report->form);
}

[[noreturn]] void RepairAllAndReset() {
  for (const DriverHealthNode& node : nodes) {
    if (node.state == HealthState::kRepairRequired)
      IgnoreStatus(Repair(selected_driver, node.controller, node.child));
  }
  ResetSystem(uefi::ResetType::kCold);
}

// Those who use a protocol of the handle as a driver or for a child.
std::vector<uefi::OpenProtocolInformationEntry> UsersOf(Handle handle) {
  std::vector<uefi::OpenProtocolInformationEntry> users;
  for (const Guid& protocol : ProtocolsOn(handle)) users.append_range(OpenersOf(handle, protocol));
  std::erase_if(users, [](const auto& user) {
    return !(user.attributes & (uefi::kOpenByDriver | uefi::kOpenByChildController));
  });
  return users;
}

bool IsRelatedToHealthDriver(Handle device) {
  std::vector<Handle> found = LocateHandles(DriverHealthProtocol::kGuid);
  for (size_t next = 0; next < found.size(); ++next) {
    for (const uefi::OpenProtocolInformationEntry& user : UsersOf(found[next])) {
      if (user.agent == device || user.controller == device) return true;
      if (!std::ranges::contains(found, user.agent)) found.push_back(user.agent);
    }
  }
  return false;
}

}  // namespace

std::optional<std::u16string> DriverHealthDriverName(size_t number) {
  const Handle driver = NthDriver(number);
  if (!driver) return std::nullopt;
  const DevicePath path = DevicePathOf(driver);
  const std::u16string fallback = path.empty() ? WideFormat(EngineText(str::kDriverAtHandle), Number(driver))
                                               : FormatDevicePathText(path);
  return Line(NameFrom(driver).value_or(fallback), StateOf(driver, nullptr, nullptr));
}

Status RebuildDriverHealthList(size_t driver) {
  const uint64_t count = RebuildDriverHealthControllers(driver);
  TRY(ReplaceVariable(kDrvHealthCtrlCntVariable, uefi::kVariableBootService, AsBytes(count)));
  for (const VariableIndex index : AllVariables()) {
    const SetupVariableRecord& record = *GetVariableRecord(index);
    if (record.guid == kDrvHealthCtrlCntVariable.vendor && record.name == kDrvHealthCtrlCntVariable.name) {
      RefreshVarCacheEntry(index);
    }
  }
  return Status::kSuccess;
}

std::optional<std::u16string> DriverHealthControllerName(size_t number) {
  if (number >= nodes.size() || !ReportOn(nodes[number])) return std::nullopt;
  const auto [controller, child, state] = nodes[number];
  const std::u16string fallback =
      WideFormat(EngineText(str::kControllerChild), Number(controller), Number(child));
  return Line(NameFrom(selected_driver, controller, child).value_or(fallback), state);
}

void DriverHealthAction(SetupControlRecord& control, size_t number) {
  if (number >= nodes.size()) return;
  DriverHealthNode& node = nodes[number];
  switch (node.state) {
    case HealthState::kRepairRequired:
      if (Succeeded(Repair(selected_driver, node.controller, node.child))) ShowReport(control, node);
      break;
    case HealthState::kHealthy:
    case HealthState::kFailed:
    case HealthState::kConfigurationRequired:
      ShowReport(control, node);
      break;
    case HealthState::kReconnectRequired:
      if (!Confirmed(str::kReconnectQuestion)) break;
      IgnoreStatus(Boot().DisconnectController(node.controller, nullptr, nullptr));
      IgnoreStatus(Boot().ConnectController(node.controller, nullptr, nullptr, /*recursive=*/true));
      break;
    case HealthState::kRebootRequired:
      if (Confirmed(str::kRebootQuestion)) RepairAllAndReset();
      break;
  }
}

Status CheckBootDeviceHealth(const DevicePath& path) {
  const Handle device = LocateDevice(uefi::DevicePathProtocol::kGuid, path).handle;
  if (!device) return Status::kNotFound;
  if (!IsRelatedToHealthDriver(device)) return Status::kUnsupported;
  const HealthState state = TRY(StateOf(device, device, nullptr));
  if (!LocateProtocol<uefi::FormBrowser2Protocol>()) return Status::kNotFound;
  if (state == HealthState::kRepairRequired && Failed(Repair(device, device, nullptr)))
    return Status::kUnsupported;
  const bool healthy =
      StateOf(device, device, nullptr).value_or(HealthState::kFailed) == HealthState::kHealthy;
  return healthy ? Status::kSuccess : Status::kUnsupported;
}

}  // namespace foyer
