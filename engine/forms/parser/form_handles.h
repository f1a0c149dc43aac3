// The HII handles whose forms the parser has read.
#pragma once

#include <list>
#include <map>

#include "engine/data/setup_tables.h"

namespace foyer {

struct HiiHandleRecord {
  // Takes the form set's GUID, class and subclass along. Null means that the driver has no forms now.
  void SetForms(SharedForms package);

  HiiHandle handle = nullptr;
  SharedForms forms;
  FormsetRecord formset{};

  bool pages_added = false;
  // The database does not know the form set, and its pages were built: it is on the list of drivers.
  bool listed = false;

  // Where the questions without storage keep their values, by question id and width. It outlasts an update.
  std::map<std::pair<uefi::QuestionId, size_t>, uint16_t> unstored_offsets;
};

// In the order of their discovery.
std::list<HiiHandleRecord>& FormHandles();
HiiHandleRecord* FindHandleRecord(HiiHandle handle);

// The handle's first forms package; null when it has none, or a malformed one.
SharedForms GetFormsPackage(HiiHandle handle);

// Fills the list from the HII database, or from the handles of a running SendForm.
Status CollectFormHandles();

// Tells the board's forms, through a variable, how many drivers are listed.
void PublishDynamicPageCount();

}  // namespace foyer
