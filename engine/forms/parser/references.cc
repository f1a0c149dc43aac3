#include "engine/forms/parser/references.h"

#include <map>

#include "engine/forms/controls.h"
#include "engine/forms/hii_strings.h"
#include "engine/forms/page_lookup.h"

namespace foyer {
namespace {

// The lengths of the opcode's forms.
constexpr size_t kByValue = sizeof(uefi::IfrQuestion);
constexpr size_t kWithFormset = offsetof(uefi::IfrRef, device_path);
constexpr size_t kWithDevicePath = sizeof(uefi::IfrRef);

bool IsAncestorOrSelf(PageIndex ancestor, PageIndex page) {
  for (size_t steps = Tables().pages.size(); steps > 0 && page != kRootPage; --steps) {
    if (page == ancestor) return true;
    const SetupPageRecord* record = GetPageRecord(page);
    page = record ? record->parent : kRootPage;
  }
  return false;
}

std::optional<PageIndex> FindPageByDevicePath(const SetupControlRecord& control, StringId path) {
  const std::vector<PageIndex> drivers = FindDriversByPathText(HiiText(control.hii_handle, path));
  return drivers.empty() ? std::nullopt : std::optional(drivers.front());
}

class RefResolver {
 public:
  RefResolver() {
    for (const SetupPageRecord& page : Tables().pages) {
      if (page.hii_handle) pages_by_form_.emplace(page.form_id, &page);
    }
  }

  void ResolveRefTarget(SetupControlRecord& control) const {
    if (control.opcode.length() == kByValue) {
      ResolveByValue(control);
    } else if (control.opcode.length() >= kWithFormset) {
      ResolveByFields(control);
    }
  }

 private:
  // Two devices of one driver have the same form set, so the control's own driver is preferred.
  std::optional<PageIndex> FindPageByFormset(const Guid& formset, uefi::FormId form,
                                             HiiHandle preferred) const {
    std::optional<PageIndex> first;
    for (auto [entry, end] = pages_by_form_.equal_range(form); entry != end; ++entry) {
      const SetupPageRecord& page = *entry->second;
      if (FormsetOf(page) != formset) continue;
      if (page.hii_handle == preferred) return page.index;
      if (!first) first = page.index;
    }
    return first;
  }

  void ResolveByValue(SetupControlRecord& control) const {
    if (control.standard_default.size() != sizeof(uefi::HiiRef)) return;
    const auto target = *ReadAt<uefi::HiiRef>(control.standard_default);
    const std::optional<PageIndex> page =
        target.device_path != 0 ? FindPageByDevicePath(control, target.device_path)
                                : FindPageByFormset(target.formset, target.form, control.hii_handle);
    const bool found = page && FindQuestionIndex(*page, target.question);
    control.target_page = found ? *page : control.page;
    control.target_question = found ? target.question : 0;
  }

  void ResolveByFields(SetupControlRecord& control) const {
    const auto target = control.opcode.As<uefi::IfrRef>();
    control.target_question = target.target_question;
    std::optional<PageIndex> page;
    if (target.formset != Guid{}) page = FindPageByFormset(target.formset, target.form, control.hii_handle);
    // Going back from the target returns here, unless that would make going back endless.
    if (page && !IsAncestorOrSelf(*page, control.page)) GetPageRecord(*page)->parent = control.page;

    if (control.opcode.length() >= kWithDevicePath) {
      page = FindPageByDevicePath(control, target.device_path).value_or(control.page);
    } else if (!page) {
      page = FindPageByFormset(FormsetOf(*GetPageRecord(control.page)), target.form, control.hii_handle);
    }
    control.target_page = page.value_or(kRootPage);
  }

  std::multimap<uefi::FormId, const SetupPageRecord*> pages_by_form_;
};

}  // namespace

void ResolveRefTargets() {
  const RefResolver resolver;
  for (const SharedControl& control : AllControls()) {
    if (control->opcode.Is(IfrOp::kRef)) resolver.ResolveRefTarget(*control);
  }
}

}  // namespace foyer
