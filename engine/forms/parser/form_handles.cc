#include "engine/forms/parser/form_handles.h"

#include "engine/data/variable_cache.h"
#include "engine/forms/hii_protocols.h"
#include "engine/forms/parser/form_parser.h"

namespace foyer {
namespace {

FormsetRecord ReadFormsetClass(Opcode formset) {
  using Kind = uefi::IfrGuidExtension::Kind;
  FormsetRecord record{.guid = formset.As<uefi::IfrFormSet>().guid};
  for (const Opcode opcode : formset.scope()) {
    if (!opcode.Is(IfrOp::kGuid)) continue;
    const auto extension = opcode.As<uefi::IfrGuidExtension>();
    if (extension.kind == Kind::kClass) record.formset_class = extension.value;
    if (extension.kind == Kind::kSubclass) {
      record.subclass = extension.value;
      break;
    }
  }
  return record;
}

Result<SharedForms> ExportForms(HiiHandle handle) {
  if (!handle) return Status::kInvalidParameter;  // It would export every driver's packages.
  TRY(LocateHiiProtocols());
  const PoolBuffer list = TRY(ReadSized([handle](void* buffer, size_t* size) {
    return HiiDatabaseProtocol->ExportPackageLists(HiiDatabaseProtocol, handle, size, buffer);
  }));
  ByteReader packages(list);
  TRY(packages.Skip(sizeof(uefi::PackageListHeader)));
  for (;;) {
    const auto header = TRY(packages.Peek<uefi::PackageHeader>());
    if (header.type == uefi::PackageType::kForms) return FormsPackage::Parse(packages.Rest());
    if (header.type == uefi::PackageType::kEnd || header.length.value() < sizeof header)
      return Status::kNotFound;
    TRY(packages.Skip(header.length.value()));
  }
}

Result<std::vector<HiiHandle>> ListHiiHandles() {
  if (ActiveSendForm) return ActiveSendForm->handles;
  const PoolBuffer list = TRY(ReadSized([](void* buffer, size_t* size) {
    return HiiDatabaseProtocol->ListPackageLists(HiiDatabaseProtocol, uefi::PackageType::kAll, nullptr, size,
                                                 static_cast<HiiHandle*>(buffer));
  }));
  const auto* first = reinterpret_cast<const HiiHandle*>(list.data());
  return std::vector(first, first + list.size() / sizeof *first);
}

}  // namespace

void HiiHandleRecord::SetForms(SharedForms package) {
  forms = std::move(package);
  formset = forms ? ReadFormsetClass(forms->formset()) : FormsetRecord{};
  pages_added = listed = false;
}

std::list<HiiHandleRecord>& FormHandles() {
  static std::list<HiiHandleRecord> records;
  return records;
}

HiiHandleRecord* FindHandleRecord(HiiHandle handle) {
  const auto found = std::ranges::find(FormHandles(), handle, &HiiHandleRecord::handle);
  return found != FormHandles().end() ? &*found : nullptr;
}

SharedForms GetFormsPackage(HiiHandle handle) { return ExportForms(handle).value_or(nullptr); }

Status CollectFormHandles() {
  TRY(LocateHiiProtocols());
  for (const HiiHandle handle : TRY(ListHiiHandles())) {
    SharedForms forms = GetFormsPackage(handle);
    if (forms && !FindHandleRecord(handle)) FormHandles().emplace_back(handle).SetForms(std::move(forms));
  }
  return Status::kSuccess;
}

void PublishDynamicPageCount() {
  const uint64_t count = std::ranges::count(FormHandles(), true, &HiiHandleRecord::listed);
  IgnoreStatus(ReplaceVariable(kDynamicPageCountVariable, uefi::kVariableBootService, AsBytes(count)));
  RefreshVarCacheEntry(VariableIndex::kDynamicPageCount);
  // A rebuild of the live cache takes the count from here.
  if (StandardDefaults)
    IgnoreStatus(StandardDefaults->Assign(VariableIndex::kDynamicPageCount, AsBytes(count)));
}

}  // namespace foyer
