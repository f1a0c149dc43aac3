/*
 * Keeps a list of favourites as pairs of control keys with a form id, and resolves them to live
 * controls when they are asked for. LoadFavourites fills the list from the stored variable, or
 * from the default table when nothing is stored and the delete-all flag is clear. Adding,
 * removing, deleting and recovering change the list in memory, and StoreFavourites writes it out.
 * The delete-all flag is different: it is written at once, whether or not the list is stored
 * afterwards.
 */
#include "frontend/features/favourites.h"

#include <algorithm>

#include "engine/data/control_instances.h"
#include "engine/forms/controls.h"
#include "frontend/bridge/engine_pages.h"
#include "frontend/bridge/per_entry.h"
#include "platform/setup/board_variables.h"

namespace foyer {
namespace {

// Both parts must match: prompt 1946 on the boot form is not a default, though it is one on the
// tweaker form.
struct DefaultFavourite {
  StringId prompt;
  uefi::FormId form;

  friend bool operator==(DefaultFavourite, DefaultFavourite) = default;
};

using enum BoardForm;

// A board offers a row as a default by giving it one of these prompt ids on that form.
constexpr DefaultFavourite kDefaults[] = {
    {1946, FormNumber(kTweaker)}, {1991, FormNumber(kTweaker)},  {1810, FormNumber(kTweaker)},
    {1814, FormNumber(kTweaker)}, {1813, FormNumber(kTweaker)},  {1817, FormNumber(kTweaker)},
    {1820, FormNumber(kTweaker)}, {1909, FormNumber(kTweaker)},  {195, FormNumber(kProcessor)},
    {502, FormNumber(kAdvanced)}, {2838, FormNumber(kAdvanced)}, {39, FormNumber(kBoot)},
    {2286, FormNumber(kBoot)},    {37, FormNumber(kPower)},      {1745, FormNumber(kPower)},
    {1191, FormNumber(kBoot)},
};

std::vector<FavouriteRecord>& List() { return PerEntry<std::vector<FavouriteRecord>>(); }

// The control's page must have a record, as the result is used without a check.
FavouriteRecord RecordOf(const SetupControlRecord& control) {
  return {control.key_a, control.key_b, GetPageRecord(control.page)->form_id};
}

// Null when the form or the control is gone, or when the control has no opcode or is a template.
// Also serves as the predicate for deleting.
SharedControl ControlOf(FavouriteRecord record) {
  const SetupPageRecord* page = FindFormByIdAndGuid(record.form, SecureBootSetupGuid);
  const SharedControl control = page ? FindControl({page->index, record.key_a, record.key_b}) : nullptr;
  return control && control->opcode && !IsTemplateControl(*control) ? control : nullptr;
}

bool Append(const SetupControlRecord& control) {
  if (std::ranges::contains(List(), RecordOf(control))) return false;
  List().push_back(RecordOf(control));
  return true;
}

// Goes through the board's controls rather than the table, so the defaults come in the order of
// AllControls. Entries already in the list are skipped by Append.
void BuildDefaultFavourites() {
  for (const SharedControl& control : AllControls()) {
    const SetupPageRecord& page = *GetPageRecord(control->page);
    if (FormsetGuidOf(page) != SecureBootSetupGuid || IsTemplateControl(*control)) continue;
    if (std::ranges::contains(kDefaults, DefaultFavourite{control->prompt, page.form_id})) Append(*control);
  }
}

void SetDeletedAll(uint8_t deleted) {
  // Refused only by a full store: the next start adds the default favourites again.
  IgnoreStatus(ReplaceVariable(kCheckFavDelAllVariable,
                               uefi::kVariableNonVolatile | uefi::kVariableBootService, AsBytes(deleted)));
}

}  // namespace

void LoadFavourites() {
  const Result<PoolBuffer> stored = GetVariableAlloc(kMyFavVariable);
  List() = ReadArray<FavouriteRecord>(stored ? ByteSpan(*stored) : ByteSpan());
  // A missing flag counts as 0, so a first start gets the defaults.
  if (!stored && ReadVariable<uint8_t>(kCheckFavDelAllVariable).value_or(0) == 0) BuildDefaultFavourites();
}

void StoreFavourites() {
  // Refused only by a full store: the favourites stay those stored before, as after leaving without saving.
  IgnoreStatus(ReplaceVariable(kMyFavVariable, uefi::kVariableDefaultAttributes, ElementBytes(List())));
}

std::vector<SharedControl> FavouriteControls() {
  std::vector<SharedControl> controls;
  for (const FavouriteRecord record : List()) {
    SharedControl control = ControlOf(record);
    // Two different records may resolve to the same control, which is then shown once.
    if (control && !std::ranges::contains(controls, control)) controls.push_back(std::move(control));
  }
  return controls;
}

bool FavouriteAdd(const SetupControlRecord& control) {
  // A duplicate leaves the flag alone too.
  if (!Append(control)) return false;
  SetDeletedAll(false);
  return true;
}

void FavouriteRemove(const SetupControlRecord& control) { std::erase(List(), RecordOf(control)); }

void DeleteAllFavourites() {
  // Removes the entries whose control exists now. Those that resolve to nothing stay, just as
  // FavouriteControls leaves them in the list.
  std::erase_if(List(), ControlOf);
  SetDeletedAll(true);
}

void RecoverDefaultFavourites() {
  std::erase_if(List(), ControlOf);
  // The defaults follow whatever entries were kept, and must be added after the erasing or they
  // would be removed again.
  BuildDefaultFavourites();
  SetDeletedAll(false);
}

}  // namespace foyer
