#include "board/forms/board_forms.h"

#include <map>

#include "board/forms/machine_facts.h"
#include "board/forms/question_rules.h"
#include "board/forms/settings_profile.h"
#include "board/forms/stored_settings.h"
#include "board/forms/variable_list.h"
#include "board_strings/forms.h"
#include "platform/setup/secure_boot_keys.h"
#include "platform/setup/special_actions.h"
#include "platform/setup/stored_tables.h"
#include "platform/support/device_path.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/uefi/driver_health.h"

namespace foyer::board {
namespace {

using uefi::BrowserAction;
using uefi::BrowserActionRequest;

constexpr uint8_t kPackageList[] = {
#embed "board_forms.hii"
};
constexpr uint8_t kDefaultsImage[] = {
#embed "board_defaults.nvar"
};

// The forms count the drivers from a variable, and setup reads that from its cache.
void CountHealthDrivers() {
  const uint16_t count = LocateHandles(uefi::DriverHealthProtocol::kGuid).size();
  // Refused only by a full store: the forms count the drivers that it held before.
  IgnoreStatus(ReplaceVariable(kHealthDriverCountVariable, uefi::kVariableBootService, AsBytes(count)));
  if (auto* setup = LocateProtocol<SetupInterfaceProtocol>())
    IgnoreStatus(setup->WriteVariable(kHealthDriverCountIndex, &count, sizeof count));
}

class BoardForms : public uefi::HiiConfigAccessProtocol {
 public:
  BoardForms()
      : HiiConfigAccessProtocol{.ExtractConfig = Thunk<&BoardForms::OnExtractConfig>::Call,
                                .RouteConfig = Thunk<&BoardForms::OnRouteConfig>::Call,
                                .Callback = Thunk<&BoardForms::OnCallback>::Call} {}

  Status Publish() {
    auto* database = LocateProtocol<uefi::HiiDatabaseProtocol>();
    if (!database) return Status::kNotFound;
    path_.Append(uefi::HardwareVendorNode{kBoardVariableGuid});
    Handle driver = nullptr;
    TRY(InstallProtocol<uefi::DevicePathProtocol>(driver,
                                                  const_cast<uefi::DevicePathProtocol*>(path_.get())));
    TRY(InstallProtocol<HiiConfigAccessProtocol>(driver, this));
    TRY(database->NewPackageList(database, reinterpret_cast<const uefi::PackageListHeader*>(kPackageList),
                                 driver, &package_));
    ShowFacts();
    return Status::kSuccess;
  }

  void ShowFacts() {
    for (const auto& [row, value] : MachineFacts()) SetValueText(row, value);
  }

  std::map<uefi::QuestionId, std::function<Reading()>> reading_sources;

 private:
  Status OnExtractConfig(const char16_t* request, const char16_t** progress, char16_t** results) {
    return ExtractStoredSettings(request, progress, results);
  }

  Status OnRouteConfig(const char16_t* configuration, const char16_t** progress) {
    return RouteStoredSettings(configuration, progress);
  }

  Status OnCallback(BrowserAction action, uefi::QuestionId question, uefi::IfrType, void*,
                    BrowserActionRequest* request) {
    if (const auto source = reading_sources.find(question); source != reading_sources.end()) {
      if (action == BrowserAction::kRetrieve || action == BrowserAction::kChanging)
        SetValueText(question, StatusMarker(source->second()));
    }
    if (action == BrowserAction::kChanging) return Status::kSuccess;
    if (action != BrowserAction::kChanged) return Status::kUnsupported;

    if (question == kBeforeExpandingQuestion) CountHealthDrivers();
    if (question == text::kProfiles) return LaunchProfilePage();
    if (question == text::kStartPage) *request = BrowserActionRequest::kFormDiscardExit;
    return Status::kSuccess;
  }

  // Such values read the same in every language.
  void SetValueText(uefi::StringId row, const std::u16string& value) {
    auto* strings = LocateProtocol<uefi::HiiStringProtocol>();
    if (!strings) return;
    const Result<PoolBuffer> languages = ReadSized([&](void* buffer, size_t* size) {
      return strings->GetLanguages(strings, package_, static_cast<char*>(buffer), size);
    });
    const std::string list = languages ? AsciiIn(*languages) : "";
    for (const std::string_view language : Split(list, ';')) {
      IgnoreStatus(strings->SetString(strings, package_, ValueSlot(row), std::string(language).c_str(),
                                      value.c_str(), nullptr));
    }
  }

  DevicePath path_;
  uefi::HiiHandle package_ = nullptr;
};

BoardForms& TheForms() {
  static BoardForms forms;
  return forms;
}

}  // namespace

Status PublishForms() {
  StoreMissingSettings(kDefaultsImage);
  // The Secure Boot page shows the keys as they are now.
  IgnoreStatus(StoreKeyStatuses().status());
  return TheForms().Publish();
}

void RefreshMachineFacts() { TheForms().ShowFacts(); }

Bytes AllowedSetting(const VariableName& variable, ByteSpan defaults) {
  const PoolBuffer stored = GetVariableAlloc(variable).value_or({});
  if (const StoredTable* table = FindStoredTable(variable))
    return table->sound(stored) ? Bytes(stored.begin(), stored.end())
                                : Bytes(defaults.begin(), defaults.end());
  return KeepAllowedValues(kPackageList, variable, stored, defaults);
}

void SetReadingSource(uefi::StringId row, std::function<Reading()> source) {
  TheForms().reading_sources[row] = std::move(source);
}

}  // namespace foyer::board
