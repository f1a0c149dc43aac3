// Gives each form of a form set a parent, from the references between the forms.
#pragma once

#include <map>

#include "engine/data/setup_tables.h"

namespace foyer {

struct FormOnPage {
  Opcode form;  // A form or a form map.
  PageIndex page;

  uefi::FormId id() const { return form.As<uefi::IfrForm>().id; }
};

class FormLinkTable {
 public:
  // The first form is the root and has no parent. The parent of any other is the last form that refers to
  // it, or the root when there is none or the parents would form a cycle.
  explicit FormLinkTable(std::span<const FormOnPage> forms);

  // kRootPage when there is no such form.
  PageIndex LookupFormPage(uefi::FormId form) const;
  PageIndex ParentOf(PageIndex page) const { return parents_.at(page); }

 private:
  void BreakCycles(std::span<const FormOnPage> forms);

  std::map<uefi::FormId, PageIndex> pages_;
  std::map<PageIndex, PageIndex> parents_;
};

}  // namespace foyer
