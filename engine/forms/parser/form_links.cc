#include "engine/forms/parser/form_links.h"

#include <set>

namespace foyer {

FormLinkTable::FormLinkTable(std::span<const FormOnPage> forms) {
  if (forms.empty()) return;
  const PageIndex root = forms.front().page;
  for (const FormOnPage& form : forms) {
    pages_.try_emplace(form.id(), form.page);
    parents_[form.page] = form.page == root ? kRootPage : root;
  }
  for (const auto [form, page] : forms) {
    for (const Opcode opcode : form.scope()) {
      if (!opcode.Is(IfrOp::kRef)) continue;
      const PageIndex target = LookupFormPage(opcode.As<uefi::IfrRef>().form);
      if (target != kRootPage && target != root && target != page) parents_[target] = page;
    }
  }
  BreakCycles(forms);
}

void FormLinkTable::BreakCycles(std::span<const FormOnPage> forms) {
  const PageIndex root = forms.front().page;
  std::set<PageIndex> reaches_root{root};
  for (const FormOnPage& form : forms) {
    std::set<PageIndex> chain;
    PageIndex page = form.page;
    while (!reaches_root.contains(page) && chain.insert(page).second) page = parents_[page];
    if (reaches_root.contains(page)) {
      reaches_root.merge(chain);
    } else {
      parents_[form.page] = root;
      reaches_root.insert(form.page);
    }
  }
}

PageIndex FormLinkTable::LookupFormPage(uefi::FormId form) const {
  const auto found = pages_.find(form);
  return found != pages_.end() ? found->second : kRootPage;
}

}  // namespace foyer
