#include "tests/sim/forms_driver.h"

#include <gtest/gtest.h>

#include "platform/support/device_path.h"
#include "platform/support/hex_text.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "tests/sim/memory.h"
#include "tools/strings/string_packages.h"

namespace foyer::sim {
namespace {

constexpr uefi::StringId kLanguageName = 1;

uefi::HiiDatabaseProtocol* Database() { return LocateProtocol<uefi::HiiDatabaseProtocol>(); }
uefi::HiiConfigRoutingProtocol* Routing() { return LocateProtocol<uefi::HiiConfigRoutingProtocol>(); }

// What a configuration string is about: a buffer, or else one named value.
struct Address {
  explicit Address(std::u16string_view text) {
    const std::vector<std::u16string_view> fields = Split(text, u'&');
    varstore = HexTextToString(fields.at(1).substr(std::u16string_view(u"NAME=").size()));
    const std::vector<std::u16string_view> first = Split(fields.at(3), u'=');
    if (!first.empty()) key = first[0];
    if (first.size() > 1) value = first[1];
  }

  bool IsBlock() const { return key == u"OFFSET"; }

  std::u16string varstore;
  std::u16string key;
  std::u16string value;
};

}  // namespace

FormsDriver::FormsDriver(const Guid& guid)
    : guid_(guid),
      path_(DevicePath().Append(uefi::HardwareVendorNode{guid})),
      texts_{{kLanguageName, u"Language"}} {
  ExtractConfig = Thunk<&FormsDriver::OnExtract>::Call;
  RouteConfig = Thunk<&FormsDriver::OnRoute>::Call;
  Callback = Thunk<&FormsDriver::OnCallback>::Call;
  IgnoreStatus(
      InstallProtocol<uefi::DevicePathProtocol>(device_, const_cast<uefi::DevicePathProtocol*>(path_.get())));
  IgnoreStatus(InstallProtocol<uefi::HiiConfigAccessProtocol>(device_, this));
}

FormsDriver::~FormsDriver() {
  if (hii_handle_) Withdraw();
  IgnoreStatus(UninstallProtocol<uefi::HiiConfigAccessProtocol>(device_, this));
  IgnoreStatus(UninstallProtocol<uefi::DevicePathProtocol>(
      device_, const_cast<uefi::DevicePathProtocol*>(path_.get())));
}

uefi::StringId FormsDriver::Text(std::u16string_view text) {
  uefi::StringId id = texts_.rbegin()->first + 1;
  const std::u16string copy(text);
  if (hii_handle_) {
    auto* strings = LocateProtocol<uefi::HiiStringProtocol>();
    EXPECT_EQ(strings->NewString(strings, hii_handle_, &id, "en-US", nullptr, copy.c_str(), nullptr),
              Status::kSuccess);
  }
  texts_[id] = copy;
  return id;
}

tools::IfrBuilder FormsDriver::BeginForms(std::u16string_view title) {
  tools::IfrBuilder ifr;
  ifr.FormSet(guid_, Text(title));
  uefi::VarstoreId id = 0;
  for (const auto& [name, value] : buffers) ifr.Varstore(++id, guid_, Narrow(name), value.size());
  return ifr;
}

void FormsDriver::Publish(ByteSpan forms) {
  ByteWriter packages;
  packages.Append(forms);
  if (!hii_handle_) {
    tools::StringTable table;
    for (const auto& [id, text] : texts_) table[id].texts.assign(std::size(tools::kLanguages), text);
    packages.Append(tools::BuildStringPackages(table));
  }
  const Bytes list = tools::BuildPackageList(guid_, packages.bytes());
  const auto* header = reinterpret_cast<const uefi::PackageListHeader*>(list.data());
  EXPECT_EQ(hii_handle_ ? Database()->UpdatePackageList(Database(), hii_handle_, header)
                        : Database()->NewPackageList(Database(), header, device_, &hii_handle_),
            Status::kSuccess);
}

void FormsDriver::Withdraw() {
  EXPECT_EQ(Database()->RemovePackageList(Database(), std::exchange(hii_handle_, nullptr)), Status::kSuccess);
}

Status FormsDriver::OnExtract(const char16_t* request, const char16_t** progress, char16_t** results) {
  const Address address(request);
  if (address.IsBlock()) {
    if (!buffers.contains(address.varstore)) return Status::kNotFound;
    const Bytes& buffer = buffers[address.varstore];
    return Routing()->BlockToConfig(Routing(), request, buffer.data(), buffer.size(), results, progress);
  }
  if (!named_values.contains(address.key)) return Status::kNotFound;
  *results = PoolText(request + (u'=' + named_values[address.key]));
  return Status::kSuccess;
}

Status FormsDriver::OnRoute(const char16_t* configuration, const char16_t** progress) {
  const Address address(configuration);
  if (!address.IsBlock()) {
    named_values[address.key] = address.value;
    return Status::kSuccess;
  }
  if (!buffers.contains(address.varstore)) return Status::kNotFound;
  Bytes& buffer = buffers[address.varstore];
  size_t size = buffer.size();
  return Routing()->ConfigToBlock(Routing(), configuration, buffer.data(), &size, progress);
}

Status FormsDriver::OnCallback(uefi::BrowserAction action, uefi::QuestionId question, uefi::IfrType type,
                               void* value, uefi::BrowserActionRequest* request) {
  return on_callback({action, question, type, *static_cast<uefi::IfrTypeValue*>(value), *request});
}

}  // namespace foyer::sim
