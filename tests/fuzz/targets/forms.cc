// The forms package of any driver.
#include "engine/data/default_sets.h"
#include "engine/forms/browser/callbacks.h"
#include "engine/forms/controls.h"
#include "engine/forms/expressions/conditions.h"
#include "engine/forms/parser/form_parser.h"
#include "engine/forms/parser/package_changes.h"
#include "platform/support/byte_writer.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/sim/forms_driver.h"
#include "tests/sim/machine.h"
#include "tests/sim/minimal_database.h"
#include "tests/sim/paths.h"
#include "tools/common/tool.h"
#include "tools/database/database_writer.h"

namespace foyer::sim {
namespace {

FormsDriver* driver;

// The opcodes of each of the board's forms, under its form set and varstores.
std::vector<Bytes> BoardForms() {
  const Bytes list = tools::ReadFile(BuildPath("generated/board_forms.hii"));
  ByteReader packages(ByteSpan(list).subspan(sizeof(uefi::PackageListHeader)));
  // A package list is its header and then packages, each with its own length, which the skip goes
  // by. The list must hold a forms package, as that is the loop's only end.
  while (packages.Peek<uefi::PackageHeader>()->type != uefi::PackageType::kForms) {
    IgnoreStatus(packages.Skip(packages.Peek<uefi::PackageHeader>()->length.value()));
  }
  const SharedForms forms = *FormsPackage::Parse(packages.Rest());
  const auto between = [&](Opcode first, Opcode end) {
    return forms->bytes().subspan(first.offset(), end.offset() - first.offset());
  };
  const ByteSpan prologue = between(forms->formset(), forms->formset().FindInScope(IfrOp::kForm));

  std::vector<Bytes> seeds;
  for (const Opcode form : forms->formset().scope()) {
    if (!form.Is(IfrOp::kForm)) continue;
    ByteWriter seed;
    seed.Append(prologue);
    seed.Append(between(form, form.AfterScope()));
    // The prologue opens the form set's scope and a form closes only its own, so the package's
    // last header, the end opcode, has to follow.
    seed.Append(forms->bytes().last(sizeof(uefi::IfrHeader)));
    seeds.push_back(seed.Finish());
  }
  return seeds;
}

std::vector<Bytes> Prepare() {
  // Static, as each later Run works on this one machine; the driver below is likewise kept for the
  // whole process.
  static Machine machine;
  machine.ReplaceDatabase(tools::BuildDatabaseSection(MinimalDatabase()));
  IgnoreStatus(machine.StartDriver());
  driver = new FormsDriver;
  driver->buffers[u"Data"] = Bytes(64, 1);
  driver->Text(u"Text");
  ActiveSendForm.emplace();
  return BoardForms();
}

void UseEveryControl() {
  for (const SharedControl& control : AllControls()) {
    EvaluateControlConditions(*control);
    GetControlOptionList(*control);
    std::ignore = EvaluateDefaultValueExpression(*control);
    // One more than the present value, so that the write is a change: 4 becomes 5, and a control
    // without a readable number gets 1.
    IgnoreStatus(WriteControlNumber(*control, ReadControlNumber(*control).value_or(0) + 1));
  }
  CallAllInteractiveControls(ControlEvent::kRetrieve);
}

void Run(ByteSpan opcodes) {
  // The input is opcodes alone. The header is made here, with a length that counts its own 4
  // bytes, so 100 bytes of opcodes give 104 and no input is wasted on a wrong length.
  ByteWriter package;
  package.Write(uefi::PackageHeader{uefi::Uint24::From(sizeof(uefi::PackageHeader) + opcodes.size()),
                                    uefi::PackageType::kForms});
  package.Append(opcodes);
  driver->Publish(package.bytes());
  ActiveSendForm->handles = {driver->hii_handle()};
  if (Succeeded(ReloadSetupData())) {
    UseEveryControl();
    // The same package once more, after its controls were used, so that the notifications have a
    // replaced package to deal with.
    driver->Publish(package.bytes());
    ApplyPackageNotifications();
  }
  // While the parser still watches, so that it lets go of what it kept for the package.
  driver->Withdraw();
  ApplyPackageNotifications();
  ResetFormParser();
}

}  // namespace

const FuzzTarget kFormsTarget{"forms", Prepare, Run};

}  // namespace foyer::sim
