/*
 * Publishes forms and their strings to the HII database and answers configuration requests from
 * the buffers and named values a test sets. BeginForms and Text collect varstores and strings,
 * Publish sends them, and Withdraw or the destructor takes them back. Configuration strings arrive
 * at OnExtract and OnRoute, are taken apart by Address, and go through the routing protocol when
 * they concern a buffer.
 */
#include "tests/sim/forms_driver.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/support/device_path.h"
#include "platform/support/hex_text.h"
#include "platform/support/pool.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"
#include "tests/sim/memory.h"
#include "tools/strings/string_packages.h"

namespace foyer::sim {
namespace {

constexpr uefi::StringId kLanguageName = 1;

uefi::HiiDatabaseProtocol* Database() { return LocateProtocol<uefi::HiiDatabaseProtocol>(); }
uefi::HiiConfigRoutingProtocol* Routing() { return LocateProtocol<uefi::HiiConfigRoutingProtocol>(); }

// What a configuration string is about: a buffer, or else one named value.
struct Address {
  // Expects GUID, NAME, PATH and then one element; `at` throws when there are fewer fields. An
  // element OFFSET=0 gives the key OFFSET and marks a buffer, while Lang=0041 gives the key Lang
  // and the value 0041. Elements after the first are not looked at.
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
  // The forms go first, while the device handle they were published with still has its protocols.
  if (hii_handle_) Withdraw();
  IgnoreStatus(UninstallProtocol<uefi::HiiConfigAccessProtocol>(device_, this));
  IgnoreStatus(UninstallProtocol<uefi::DevicePathProtocol>(
      device_, const_cast<uefi::DevicePathProtocol*>(path_.get())));
}

uefi::StringId FormsDriver::Text(std::u16string_view text) {
  // The constructor seeds the map with id 1, so it is never empty and the first text gets 2. Once
  // the forms are published, the database chooses the id instead and writes it over this one.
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

tools::IfrBuilder FormsDriver::BeginForms(std::u16string_view title, std::u16string_view help) {
  tools::IfrBuilder ifr;
  ifr.FormSet(guid_, Text(title), help.empty() ? 0 : Text(help));
  uefi::VarstoreId id = 0;
  // The size is declared as it is now, so fill `buffers` before this call.
  for (const auto& [name, value] : buffers) ifr.Varstore(++id, guid_, Narrow(name), value.size());
  return ifr;
}

void FormsDriver::Publish(ByteSpan forms) {
  ByteWriter packages;
  packages.Append(forms);
  // Strings travel only with the first publication; later ones reach the database through
  // NewString. After Withdraw the whole collection is sent again.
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

// If `answers_as` maps Data to Store, the name Store finds the buffer Data, and the name Data no
// longer does.
Bytes* FormsDriver::BufferNamed(std::u16string_view name) {
  for (auto& [own, buffer] : buffers) {
    const auto alias = answers_as.find(own);
    if (name == (alias == answers_as.end() ? own : alias->second)) return &buffer;
  }
  return nullptr;
}

// Builds a request for each whole buffer and joins the answers with `&`; named values are left
// out. The width is hexadecimal, so 16 bytes ask for WIDTH=10. Without buffers the result is an
// empty string.
Status FormsDriver::ExtractEverything(char16_t** results) {
  std::u16string everything;
  for (const auto& [own, buffer] : buffers) {
    const auto alias = answers_as.find(own);
    const std::u16string request = u"GUID=" + BytesToLowerHexText(AsBytes(guid_)) + u"&NAME=" +
                                   StringToHexText(alias == answers_as.end() ? own : alias->second) +
                                   u"&PATH=" + BytesToLowerHexText(path_.bytes()) +
                                   WideFormat(u"&OFFSET=0&WIDTH=%x", buffer.size());
    PoolPtr<char16_t> config;
    const char16_t* progress = nullptr;
    TRY(Routing()->BlockToConfig(Routing(), request.c_str(), buffer.data(), buffer.size(),
                                 std::out_ptr(config), &progress));
    everything += (everything.empty() ? u"" : u"&") + std::u16string(TextAt(config.get()));
  }
  *results = PoolText(everything);
  return Status::kSuccess;
}

Status FormsDriver::OnExtract(const char16_t* request, const char16_t** progress, char16_t** results) {
  if (!request) return ExtractEverything(results);
  const Address address(request);
  if (address.IsBlock()) {
    const Bytes* buffer = BufferNamed(address.varstore);
    if (!buffer) return Status::kNotFound;
    return Routing()->BlockToConfig(Routing(), request, buffer->data(), buffer->size(), results, progress);
  }
  // The answer is the request with the value put behind it, so the request must end in the bare
  // name: a final Lang becomes Lang=0041.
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
  Bytes* buffer = BufferNamed(address.varstore);
  if (!buffer) return Status::kNotFound;
  // The configuration is applied to a copy, so that a driver with `keeps_routed` off reports the
  // same status yet leaves its buffer as it was.
  Bytes taken = *buffer;
  size_t size = taken.size();
  const Status status = Routing()->ConfigToBlock(Routing(), configuration, taken.data(), &size, progress);
  if (keeps_routed) *buffer = std::move(taken);
  return status;
}

Status FormsDriver::OnCallback(uefi::BrowserAction action, uefi::QuestionId question, uefi::IfrType type,
                               void* value, uefi::BrowserActionRequest* request) {
  // Both pointers must be valid. The handler gets references to their targets, so what it writes
  // reaches the caller, and it must not keep them after it returns.
  return on_callback({action, question, type, *static_cast<uefi::IfrTypeValue*>(value), *request});
}

}  // namespace foyer::sim
