#include "update/net/connection_panels.h"

#include "frontend/bridge/page_binding.h"
#include "frontend/bridge/per_entry.h"
#include "frontend/dialogs/dialog_frame.h"
#include "images/update.h"
#include "strings/update.h"
#include "toolkit/containers/page_container.h"
#include "toolkit/widgets/edit_box.h"

namespace foyer {
namespace {

constexpr int kChoiceHeight = 44;

constexpr int kOctetWidth = 56;
constexpr int kDotWidth = 14;
constexpr uint64_t kLargestEntry = 999;
constexpr uint8_t kLastUnicastFirstOctet = 223;

// What was typed is offered again when a connection fails.
struct TypedAddresses : FixedConfig {
  TypedAddresses() : FixedConfig{} {}
};

PageDef PlainGroup(int width, int height) {
  return Group().Sized(width, height).With(Property::kNavigationMode, PageNavigationMode::kPassEverything);
}

// An edit box reports its text on Enter, which the user need not press before Ok.
void CommitEditBoxes(const SharedNode& node) {
  if (node->type == WidgetTypeId::kEditBox && node->widget()) node->widget()->OnKey(KeyKind::kEnter);
  for (const SharedNode& child : node->children()) CommitEditBoxes(child);
}

void ShowEntryPanel(DialogContent content, const ConnectFunction& connect,
                    std::function<ConnectionConfig()> config) {
  const Action back = [connect] { AskForConnection(connect); };
  const Action ok = [connect, config = std::move(config)] {
    CommitEditBoxes(LastShownNode());
    connect(config());
  };
  content.buttons = {Button(str::kConnectBack, back), OkButton(ok)};
  content.escape = back;
  ShowPageNode(Dialog(std::move(content)));
}

PageDef CredentialBox(ValueType type, PppCredential& credential) {
  return PageDef(WidgetTypeId::kEditBox, theme::EditBox())
      .Shows(type, [] { return u""; })
      .Limits([] { return LengthRange{.maximum = PppCredential::kMaxLength}; })
      .OnBuilt([](CWidget& box) { static_cast<CEditBox&>(box).SetReportsPassword(true); })
      .OnChange([&credential](const Value& value) {
        if (value.text()) credential = PppCredential(*value.text());
      });
}

void ShowPppoePanel(const ConnectFunction& connect) {
  const auto config =
      std::make_shared<PppoeConfig>();  // The Ok button keeps it for as long as the panel lives.
  ShowEntryPanel(
      {.title = str::kPppoe,
       .text = str::kEnterPppoeAccount,
       .body = {DialogField(str::kPppoeAccount, CredentialBox(ValueType::kText, config->Login_Name)),
                DialogField(str::kPppoePassword,
                            CredentialBox(ValueType::kPassword, config->Login_Password))}},
      connect, [config] { return *config; });
}

// A number that is too large is not refused, but lowered to the maximum.
PageDef OctetBox(uint8_t& octet, uint8_t maximum) {
  const PageDef box(WidgetTypeId::kEditBox, theme::EditBox());
  return box.Width(kOctetWidth)
      .With(Property::kCommitOnChange, true)
      .Shows(ValueType::kInt16, [&octet] { return octet; })
      .Limits([] { return NumericRange{.maximum = kLargestEntry, .step = 1}; })
      .OnChange([&octet, maximum, &node = box.node()](const Value& value) {
        if (value.number()) octet = std::min<uint64_t>(*value.number(), maximum);
        node.RaiseUpdateLevel(UpdateLevel::kValue);
        RefreshPage(node);
      });
}

PageDef AddressField(uefi::StringId caption, Ipv4Address& address, uint8_t first_maximum) {
  constexpr int kPitch = kOctetWidth + kDotWidth;
  const PageDef field = PlainGroup(address.size() * kPitch - kDotWidth, theme::kControlHeight);
  field.Add(OctetBox(address[0], first_maximum));
  for (size_t i = 1; i < address.size(); ++i) {
    const int x = i * kPitch;
    field.Add(Label(u" .", theme::Line()).At(x - kDotWidth, 0).Sized(kDotWidth, theme::kControlHeight));
    field.Add(OctetBox(address[i], UINT8_MAX).At(x, 0));
  }
  return DialogField(caption, field);
}

void ShowFixedAddressPanel(const ConnectFunction& connect) {
  FixedConfig& typed = PerEntry<TypedAddresses>();
  ShowEntryPanel({.title = str::kFixedIp,
                  .text = str::kEnterAddresses,
                  .body = {AddressField(str::kIpAddress, typed.link.address, kLastUnicastFirstOctet),
                           AddressField(str::kSubnetMask, typed.link.subnet_mask, UINT8_MAX),
                           AddressField(str::kDefaultGateway, typed.link.gateway, kLastUnicastFirstOctet),
                           AddressField(str::kPrimaryDnsServer, typed.dns_server, kLastUnicastFirstOctet)}},
                 connect, [&typed] { return typed; });
}

struct ConnectionType {
  uefi::StringId name;
  void (*go_on)(const ConnectFunction&);
};

constexpr ConnectionType kConnectionTypes[] = {
    {.name = str::kDhcp, .go_on = [](const ConnectFunction& connect) { connect(DhcpConfig{}); }},
    {.name = str::kPppoe, .go_on = ShowPppoePanel},
    {.name = str::kFixedIp, .go_on = ShowFixedAddressPanel},
};

struct TypeChoice {
  // The first press selects, the second goes on.
  void Press(const ConnectionType& type) {
    if (std::exchange(selected, &type) == &type) return type.go_on(connect);
    RefreshShownPages();
  }

  ConnectFunction connect;
  const ConnectionType* selected = nullptr;
};

PageDef TypeButton(const ConnectionType& type, const std::shared_ptr<TypeChoice>& choice) {
  const auto mark = [&](ImageId image, bool when_selected) {
    return Picture(image, theme::kIconSize, theme::kIconSize)
        .At(theme::kWideGap, (kChoiceHeight - theme::kIconSize) / 2)
        .HiddenWhen([&type, choice, when_selected] { return (choice->selected == &type) != when_selected; })
        .PassesPointer();
  };
  return Button(type.name, [&type, choice] { choice->Press(type); })
      .Sized(kDialogWidth, kChoiceHeight)
      .Children({mark(img::kMethodUnselected, false), mark(img::kMethodSelected, true)});
}

}  // namespace

void AskForConnection(const ConnectFunction& connect) {
  const auto choice = std::make_shared<TypeChoice>(connect);
  std::vector<PageDef> types;
  for (const ConnectionType& type : kConnectionTypes) types.push_back(TypeButton(type, choice));
  const Action next = [choice] {
    if (choice->selected) choice->Press(*choice->selected);
  };
  ShowPageNode(Dialog({
      .title = str::kNetworkConnection,
      .text = str::kSelectConnectionType,
      .body = std::move(types),
      .buttons = {Button(str::kNext, next, theme::PrimaryButton()).DisabledWhen([choice] {
                    return !choice->selected;
                  }),
                  CancelButton()},
  }));
}

}  // namespace foyer
