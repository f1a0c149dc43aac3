#include "engine/forms/browser/browser_data.h"

#include "engine/forms/browser/config_string.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/uefi/hii_config.h"

namespace foyer {

Status PushBrowserData(ByteSpan value, const VariableName& varstore) {
  // The browser answers without a header, but config routing needs one.
  constexpr std::u16string_view kPlaceholderHeader =
      u"GUID=00000000000000000000000000000000&NAME=0000&PATH=00&";

  auto* browser = LocateProtocol<uefi::FormBrowser2Protocol>();
  auto* routing = LocateProtocol<uefi::HiiConfigRoutingProtocol>();
  if (!browser || !routing) return Status::kNotFound;
  const auto exchange = [&](bool retrieve, void* text, size_t* size) {
    return browser->BrowserCallback(browser, size, static_cast<char16_t*>(text), retrieve, &varstore.vendor,
                                    varstore.name);
  };

  const PoolBuffer current =
      TRY(ReadSized([&](void* text, size_t* size) { return exchange(true, text, size); }));
  const std::u16string request = StripConfigValues(std::u16string(kPlaceholderHeader) + TextIn(current));
  PoolPtr<char16_t> configuration;
  const char16_t* progress;
  TRY(routing->BlockToConfig(routing, request.c_str(), value.data(), value.size(),
                             std::out_ptr(configuration), &progress));
  size_t size = (TextAt(configuration.get()).size() + 1) * sizeof(char16_t);
  return exchange(false, configuration.get(), &size);
}

}  // namespace foyer
