#include "engine/forms/parser/varstore_binding.h"

#include "engine/data/setup_database.h"
#include "engine/data/variable_cache.h"
#include "engine/data/variable_storage.h"
#include "engine/forms/hii_strings.h"
#include "engine/forms/ifr/ifr_fields.h"
#include "engine/forms/parser/table_limits.h"
#include "platform/support/text.h"

namespace foyer {
namespace {

constexpr uefi::VarstoreId kNoVarstore = 0;
constexpr uint16_t kNoOffset = 0xFFFF;

template <class Predicate>
std::optional<VariableIndex> FindVariable(Predicate matches) {
  for (uint32_t i = 0; i < Tables().variables.size(); ++i) {
    if (matches(VariableIndex{i}, Tables().variables[i])) return VariableIndex{i};
  }
  return std::nullopt;
}

bool IsInDatabase(VariableIndex index) {
  return std::to_underlying(index) < SetupDatabase().variables.size();
}

VariableIndex AppendVariableRecord(SetupVariableRecord record) {
  Tables().variables.push_back(std::move(record));
  WarnOfVariableCount(Tables().variables.size());
  return VariableIndex(Tables().variables.size() - 1);
}

SetupVariableRecord DescribeVarstore(Opcode opcode) {
  if (opcode.Is(IfrOp::kVarstoreNameValue)) {
    const auto store = opcode.As<uefi::IfrVarstoreNameValue>();
    return {.guid = store.guid, .varstore_id = store.id, .flags = {.name_value = 1}};
  }
  if (opcode.Is(IfrOp::kVarstoreEfi)) {
    const auto store = opcode.As<uefi::IfrVarstoreEfi>();
    return {.name = Widen(AsciiIn(opcode.BytesFrom(sizeof store))),
            .guid = store.guid,
            .attributes = store.attributes,
            .varstore_id = store.id,
            .flags = {.efi_varstore = 1},
            .size = store.size};
  }
  const auto store = opcode.As<uefi::IfrVarstore>();
  return {.name = Widen(AsciiIn(opcode.BytesFrom(sizeof store))),
          .guid = store.guid,
          .varstore_id = store.id,
          .size = store.size};
}

bool IsSameNameValueStore(const SetupVariableRecord& record, const SetupVariableRecord& wanted) {
  return record.flags.name_value && record.guid == wanted.guid && record.varstore_id == wanted.varstore_id &&
         (!record.hii_handle || record.hii_handle == wanted.hii_handle);
}

// A UEFI variable is the same for everybody; a config-routed one belongs to its driver.
bool CanStandFor(VariableIndex index, const SetupVariableRecord& record, const SetupVariableRecord& wanted) {
  if (wanted.flags.name_value) return IsSameNameValueStore(record, wanted);
  if (record.guid != wanted.guid || record.name != wanted.name) return false;
  return record.hii_handle == wanted.hii_handle || index == VariableIndex::kSetup ||
         IsGetVariableVarstore(index, record) || (!record.hii_handle && record.size == wanted.size);
}

std::optional<VariableIndex> FindSetupVariableForGuid(const Guid& guid) {
  return FindVariable([&](VariableIndex index, const SetupVariableRecord& record) {
    return IsInDatabase(index) && record.guid == guid && (record.name == u"Setup" || record.name == u"setup");
  });
}

VariableIndex UnstoredValuesOf(HiiHandle handle) {
  for (const HiiHandle owner : {handle, HiiHandle{}}) {
    const auto found = FindVariable([owner](VariableIndex, const SetupVariableRecord& record) {
      return record.guid == kUnstoredValuesGuid && record.hii_handle == owner;
    });
    if (!found) continue;
    GetVariableRecord(*found)->hii_handle = handle;
    return *found;
  }
  return AppendVariableRecord({.name = u"UnstoredValues",
                               .guid = kUnstoredValuesGuid,
                               .flags = {.never_written = 1, .cache_only = 1},
                               .hii_handle = handle});
}

size_t LargestWidth(Opcode question) {
  if (!question.Is(IfrOp::kOrderedList)) return IfrGetQuestionWidth(question);
  return question.As<uefi::IfrOrderedList>().max_containers * sizeof(uint64_t);
}

}  // namespace

VarstoreBindings::VarstoreBindings(HiiHandleRecord& driver) : driver_(driver) {
  for (const Opcode opcode : driver.forms->formset().scope()) {
    if (opcode.Is(IfrOp::kVarstore, IfrOp::kVarstoreEfi, IfrOp::kVarstoreNameValue)) BindVarstore(opcode);
  }
}

void VarstoreBindings::BindVarstore(Opcode varstore) {
  SetupVariableRecord wanted = DescribeVarstore(varstore);
  wanted.hii_handle = driver_.handle;
  const auto found = FindVariable([&](VariableIndex index, const SetupVariableRecord& record) {
    return CanStandFor(index, record, wanted);
  });
  if (found) {
    SetupVariableRecord& record = *GetVariableRecord(*found);
    record.hii_handle = wanted.hii_handle;
    record.flags = wanted.flags;
    record.varstore_id = wanted.varstore_id;
    if (!wanted.flags.name_value) record.size = wanted.size;
  }
  bindings_.try_emplace(wanted.varstore_id, found ? *found : AppendVariableRecord(wanted));
}

ValuePlace VarstoreBindings::GetQuestionVariable(Opcode opcode) {
  if (!HasQuestionId(opcode) || opcode.Is(IfrOp::kRef) || IsKeptInClock(opcode)) return {};
  const auto question = opcode.As<uefi::IfrQuestion>();
  if (question.varstore == kNoVarstore) return PlaceWithoutVarstore(opcode);
  const auto binding = bindings_.find(uefi::VarstoreId{question.varstore});
  if (binding == bindings_.end()) return {};

  SetupVariableRecord& record = *GetVariableRecord(binding->second);
  if (record.flags.name_value) return {VariableForName(binding->second, opcode)};
  if (record.flags.efi_varstore) {
    record.varstore_info = question.varstore_info;
    // In the older form of the opcode the question names the variable, and there is no offset.
    if (record.name.empty()) {
      record.name = HiiText(driver_.handle, question.varstore_info);
      return {binding->second};
    }
  }
  return {binding->second, question.varstore_info};
}

// A name that is known keeps its variable, and with it its unsaved value when the forms are updated.
VariableIndex VarstoreBindings::VariableForName(VariableIndex store, Opcode question) {
  SetupVariableRecord wanted = *GetVariableRecord(store);
  wanted.varstore_info = question.As<uefi::IfrQuestion>().varstore_info;
  wanted.name = HiiText(driver_.handle, wanted.varstore_info);
  wanted.size = IfrGetQuestionWidth(question);
  if (wanted.name.empty()) return kNoVariable;
  const auto found = FindVariable([&](VariableIndex, const SetupVariableRecord& record) {
    return IsSameNameValueStore(record, wanted) && (record.name.empty() || record.name == wanted.name);
  });
  if (!found) return AppendVariableRecord(std::move(wanted));
  *GetVariableRecord(*found) = std::move(wanted);
  return *found;
}

ValuePlace VarstoreBindings::PlaceWithoutVarstore(Opcode opcode) {
  const auto question = opcode.As<uefi::IfrQuestion>();
  if (question.varstore_info != kNoOffset) {
    if (const auto setup = FindSetupVariableForGuid(driver_.formset.guid))
      return {*setup, question.varstore_info};
  }
  // Such questions all have the same offset, so each needs bytes of its own.
  const size_t width = LargestWidth(opcode);
  if (width == 0) return {};
  const VariableIndex variable = UnstoredValuesOf(driver_.handle);
  uint16_t& used = GetVariableRecord(variable)->size;
  if (used + width > UINT16_MAX) return {};
  const auto [place, is_new] =
      driver_.unstored_offsets.try_emplace({uefi::QuestionId{question.id}, width}, used);
  if (is_new) used += width;
  return {variable, place->second};
}

void ReleaseVariables(HiiHandle handle) {
  for (const VariableIndex index : AllVariables()) {
    SetupVariableRecord& record = *GetVariableRecord(index);
    if (record.hii_handle != handle) continue;
    record.hii_handle = nullptr;
    if (IsInDatabase(index) || IsGetVariableVarstore(index, record)) continue;
    if (record.guid == kUnstoredValuesGuid) record.size = 0;
    // The next owner may be another device, which must not inherit these values.
    for (std::optional<VarCache>* cache : AllCaches()) {
      if (*cache) (**cache)[index] = {};
    }
  }
}

}  // namespace foyer
