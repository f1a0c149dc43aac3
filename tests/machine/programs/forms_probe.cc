// A UEFI application that runs the engine, without a front end, on the forms of the platform's own drivers.
// It edits them as a user would, restarts the machine, and prints what the drivers say then.
#include "engine/core/front_end.h"
#include "engine/data/default_sets.h"
#include "engine/data/exit_actions.h"
#include "engine/data/setup_database.h"
#include "engine/forms/browser/callbacks.h"
#include "engine/forms/browser/form_browser.h"
#include "engine/forms/controls.h"
#include "engine/forms/expressions/conditions.h"
#include "engine/forms/hii_strings.h"
#include "engine/forms/parser/form_handles.h"
#include "engine/forms/parser/form_parser.h"
#include "engine/forms/parser/package_changes.h"
#include "platform/support/protocol.h"
#include "platform/support/text.h"
#include "platform/support/wait.h"
#include "platform/uefi/text_output.h"
#include "tests/sim/minimal_database.h"

namespace foyer {
namespace {

constexpr VariableName kStageVariable{u"FormsProbeStage", SetupVariableGuid};

template <class... Arguments>
void Say(std::u16string_view format, const Arguments&... arguments) {
  IgnoreStatus(System().con_out->OutputString(
      System().con_out, (u"forms: " + WideFormat(format, arguments...) + u"\r\n").c_str()));
}

std::u16string TitleOf(HiiHandle driver) { return HiiText(driver, GetHandleFormsetTitle(driver)->title); }

// A form set and its controls, each known by a part of its text.
class Formset {
 public:
  explicit Formset(std::u16string_view title) : title_(title) {}

  Formset& Press(std::u16string_view prompt) { return Edit(prompt, {}); }
  Formset& Set(std::u16string_view prompt, uint64_t number) { return Edit(prompt, AsBytes(number)); }
  Formset& Type(std::u16string_view prompt, std::u16string_view text) {
    return Edit(prompt, ElementBytes(text));
  }
  Formset& Choose(std::u16string_view prompt, std::u16string_view option) {
    const SharedControl control = Find(prompt);
    if (!control) return *this;
    const OptionList list = GetControlOptionList(*control);
    for (const ControlOption& choice : list.options) {
      if (HiiText(list.package, choice.text) == option) return Set(prompt, choice.value);
    }
    Say(u"FAILED: %s, %s has no %s", title_, prompt, option);
    return *this;
  }

  Formset& Show(std::u16string_view prompt) {
    const SharedControl control = Find(prompt);
    if (!control) return *this;
    if (control->kind == ControlKind::kString) {
      Bytes text(GetControlStorageWidth(*control));
      IgnoreStatus(ReadControlValue(*control, text));
      Say(u"%s, %s = %s", title_, prompt, TextIn(text));
    } else {
      Say(u"%s, %s = %ld", title_, prompt, ReadControlNumber(*control).value_or(-1));
    }
    return *this;
  }

  // The driver's answer, without a report when it refuses.
  Status TryPress(std::u16string_view prompt) { return Change(prompt, {}); }
  Status TryType(std::u16string_view prompt, std::u16string_view text) {
    return Change(prompt, ElementBytes(text));
  }

 private:
  SharedControl Find(std::u16string_view prompt) const {
    for (const SharedControl& control : AllControls()) {
      if (IsQuestion(control->opcode) && HiiText(control->hii_handle, control->prompt).contains(prompt) &&
          TitleOf(control->hii_handle).contains(title_) &&
          EvaluateControlConditions(*control) == ConditionResult::kNone) {
        return control;
      }
    }
    Say(u"FAILED: %s has no %s", title_, prompt);
    return nullptr;
  }

  Formset& Edit(std::u16string_view prompt, ByteSpan typed) {
    if (const Status status = Change(prompt, typed); Failed(status))
      Say(u"FAILED: %s, %s: %r", title_, prompt, status);
    return *this;
  }

  Status Change(std::u16string_view prompt, ByteSpan typed) {
    const SharedControl control = Find(prompt);
    if (!control) return Status::kNotFound;
    Bytes value(std::from_range, typed);
    value.resize(GetControlStorageWidth(*control));
    CurrentPageIndex = control->page;
    SnapshotOldValue(control.get());
    Status status = WriteControlValue(*control, value);
    if (control->flags.interactive) status = CallControlCallback(*control, ControlEvent::kChanging);
    ApplyPackageNotifications();
    return status;
  }

  std::u16string_view title_;
};

// Gives the number of boot options that the save added.
int Save() {
  const auto count = [] {
    return int(GetVariableAlloc(GlobalVariable(u"BootOrder")).value_or({}).size() / 2);
  };
  const int before = count();
  if (!SaveChangesWithoutPrompt()) Say(u"FAILED: the save was refused");
  return count() - before;
}

void EditEverything() {
  for (const HiiHandleRecord& driver : FormHandles()) {
    if (driver.listed) Say(u"listed %s", TitleOf(driver.handle));
  }
  // The driver says so in a box of its own, which the test closes. It must not come again at the save.
  Formset iscsi(u"iSCSI");
  Say(u"iSCSI refused a name: %d", Failed(iscsi.TryType(u"Initiator Name", u"not a name")));
  iscsi.Show(u"Initiator Name");
  Say(u"a save without edits added %d boot options", Save());

  Formset ipv4(u"IPv4");
  ipv4.Set(u"Configured", 1).Type(u"IP Address", u"10.0.2.99");
  ipv4.Type(u"NetMask", u"255.255.255.0").Type(u"Gateway", u"10.0.2.2");
  Formset(u"IPv6").Press(u"Enter Configuration").Set(u"DAD", 3).Press(u"Save Changes");
  iscsi.Type(u"Initiator Name", u"iqn.2026-01.invalid.foyer").Press(u"Add an Attempt").Press(u"MAC ");
  iscsi.Set(u"Retry Count", 5).Press(u"Save Changes");
  Formset ram_disk(u"RAM Disk");
  ram_disk.Set(u"Memory Type", 1)
      .Set(u"Size", 0x20000)
      .Show(u"Memory Type")
      .Press(u"Create &")
      .Show(u"Disk 0");
  Formset(u"HTTP").Type(u"Boot URI", u"https://boot.invalid/loader.efi");
  Formset(u"OVMF Platform")
      .Show(u"Preferred Resolution at Next Boot")
      .Choose(u"Change Preferred Resolution", u"800x600")
      .Press(u"Commit Changes and Exit");
  Say(u"a save with a boot URI added %d boot options", Save());
}

void ShowEverything() {
  Formset(u"IPv4").Show(u"Configured");
  Formset(u"IPv6").Press(u"Enter Configuration").Show(u"DAD");
  Formset(u"iSCSI").Show(u"Initiator Name").Press(u"Attempt 1").Show(u"Retry Count");
  Formset(u"OVMF Platform").Show(u"Preferred Resolution at Next Boot");
}

// The network drivers withdraw their forms and publish new ones inside this callback.
void AddVlan() { Formset(u"VLAN").Press(u"Enter Configuration").Set(u"VLAN ID", 42).Press(u"Add VLAN"); }

Status StartEngine() {
  for (const Handle handle : AllHandles())
    IgnoreStatus(Boot().ConnectController(handle, nullptr, nullptr, /*recursive=*/true));
  RemoveForeignFormBrowser();
  Handle browser = nullptr;
  TRY(InstallProtocol<uefi::FormBrowser2Protocol>(browser, &EngineFormBrowser()));
  SetSetupDatabase(sim::MinimalDatabase());
  TRY(ReloadSetupData());
  ApplyPackageNotifications();
  // The IPv6 form does not open until the link has an address, which takes seconds on a busy host.
  for (int second = 0; second < 60 && Failed(Formset(u"IPv6").TryPress(u"Enter Configuration")); ++second)
    Stall(std::chrono::seconds(1));
  return Status::kSuccess;
}

}  // namespace

Status EFIAPI FormsProbeEntry(Handle, uefi::SystemTable*) {
  TRY(StartEngine());
  const uint8_t stage = ReadVariable<uint8_t>(kStageVariable).value_or(0);
  TRY(WriteVariable(kStageVariable, uefi::kVariableDefaultAttributes, AsBytes(uint8_t(stage + 1))));
  if (stage == 0) {
    EditEverything();
  } else if (stage == 1) {
    ShowEverything();
    AddVlan();
  } else {
    Formset(u"VLAN").Press(u"Enter Configuration").Show(u"42");
    Say(u"done");
    ResetSystem(uefi::ResetType::kShutdown);
  }
  ResetSystem(uefi::ResetType::kCold);
}

}  // namespace foyer
