/*
 * Turns the records of a page into the rows that a user sees. An ordinary control passes through
 * unchanged, while a template is counted through its variable and copied once for each index that
 * is not hidden or disabled. Each copy then gets its own prompt, options or link, depending on the
 * kind of template. Expansion has side effects: it may notify a driver, refresh a cached variable,
 * and change the parent of a driver's page in the shared tables.
 */
#include "engine/data/control_instances.h"

#include <algorithm>

#include "engine/boot/boot_list.h"
#include "engine/boot/driver_health.h"
#include "engine/core/front_end.h"
#include "engine/data/control_edits.h"
#include "engine/data/option_lists.h"
#include "engine/data/variable_cache.h"
#include "engine/forms/browser/callbacks.h"
#include "engine/forms/hii_strings.h"
#include "engine/forms/parser/form_parser.h"
#include "engine/forms/special_controls.h"
#include "engine/security/drive_list.h"
#include "engine/security/drive_security_page.h"
#include "platform/support/text.h"
#include "platform/support/wide_format.h"
#include "strings/advanced.h"

namespace foyer {
namespace {

// VariableIndex::kDriverEntries holds a count of 16 bits, padding, and these.
struct [[gnu::packed]] DriverEntry {
  HiiHandle hii_handle;
  StringId prompt;
  StringId help;
};
// Unpacked, the alignment of the handle would round the size up to 16, and each entry after the
// first would be read from the wrong place.
static_assert(sizeof(DriverEntry) == 12);
// Two bytes of count and two of padding. Entry 2 thus starts at 4 + 2 * 12 = 28.
constexpr size_t kFirstDriverEntry = 4;

void FillDriverEntry(SetupControlRecord& control, size_t number) {
  // A number past the count, or an entry that cannot be read, leaves the control with the texts of
  // its template.
  if (number >= VarCacheRead<uint16_t>(VariableIndex::kDriverEntries).value_or(0)) return;
  const Result<DriverEntry> entry = VarCacheRead<DriverEntry>(
      VariableIndex::kDriverEntries, kFirstDriverEntry + number * sizeof(DriverEntry));
  if (!entry) return;
  // String ids have a meaning only within the package of their handle, so handle and ids are
  // replaced together.
  control.hii_handle = entry->hii_handle;
  control.prompt = entry->prompt;
  control.help = entry->help;
}

StringId LegacyGroupPrompt(const BootOptionRecord& group) {
  using enum uefi::BbsDeviceType;
  // The group is named by its BBS node; a path without one gets the prompt for unknown devices.
  const auto node = group.path().Find<uefi::BbsNode>();
  if (!node) return str::kUnknownDevicePriorities;
  switch (node->device_type) {
    case kFloppy:
      return str::kFloppyDrivePriorities;
    case kHardDisk:
      // USB disks may carry the hard disk type as well, so the start of the group's name tells
      // them apart. The comparison is case-sensitive.
      return group.name.starts_with(u"USB") ? str::kUsbDevicePriorities : str::kHardDrivePriorities;
    case kCdRom:
      return str::kOpticalDrivePriorities;
    case kPcmcia:
      return str::kPcmciaDevicePriorities;
    case kUsb:
      return str::kUsbDevicePriorities;
    case kNetwork:
      return str::kNetworkDevicePriorities;
    case kBev:
      return str::kBevDevicePriorities;
    default:
      return str::kUnknownDevicePriorities;
  }
}

std::optional<std::u16string> LegacyGroupName(size_t number) {
  for (const BootOptionRecord& option : BootOptions().options()) {
    // Only visible legacy options use up the number. With a hidden legacy group, a UEFI option, a
    // floppy group and a disk group in that order, number 0 is the floppy group and number 1 the
    // disk group.
    if (option.legacy() && !option.hidden() && number-- == 0) return EngineText(LegacyGroupPrompt(option));
  }
  return std::nullopt;
}

// LinkDriverPage numbers the pages that pass this test, and DistinguishedTitle compares titles
// among the same pages.
bool IsListedDriverPage(const SetupPageRecord& page) { return page.flags.driver_page && page.hii_handle; }

struct FormsetTexts {
  std::u16string title;
  std::u16string help;
};

std::optional<FormsetTexts> FormsetTextsOf(HiiHandle handle) {
  const Result<FormsetTitle> texts = GetHandleFormsetTitle(handle);
  if (!texts) return std::nullopt;
  return FormsetTexts{HiiText(handle, texts->title), HiiText(handle, texts->help)};
}

// Each network card publishes its forms under the same titles, and only their help texts name the card. So a
// title that another driver's form set has too is followed by those words of its help that the help of some
// other form set with that title lacks.
std::u16string DistinguishedTitle(const FormsetTexts& own) {
  std::vector<std::u16string> helps;  // Its own among them.
  for (const SetupPageRecord& page : Tables().pages) {
    if (!IsListedDriverPage(page)) continue;
    std::optional<FormsetTexts> texts = FormsetTextsOf(page.hii_handle);
    if (texts && texts->title == own.title) helps.push_back(std::move(texts->help));
  }
  std::u16string title = own.title;
  // Only one form set has this title, so it needs no addition.
  if (helps.size() < 2) return title;
  for (const std::u16string_view word : Split(own.help, u' ')) {
    const auto has_word = [&](std::u16string_view help) {
      return std::ranges::contains(Split(help, u' '), word);
    };
    // With the helps "Configure card A" and "Configure card B", the first two words are in both,
    // so a title "Network" becomes "Network A" for the first. Form sets with equal helps keep
    // equal titles. Empty words, which double spaces leave, are skipped.
    if (!word.empty() && !std::ranges::all_of(helps, has_word)) title += u' ' + std::u16string(word);
  }
  return title;
}

// Makes the control a link to another driver's form set, whose parent the control's page becomes.
void LinkDriverPage(ShownControl& shown, size_t number) {
  SetupControlRecord& control = *shown.control;
  for (SetupPageRecord& page : Tables().pages) {
    // The number goes down only for listed pages, because the first test ends the condition for
    // the others.
    if (!IsListedDriverPage(page) || number-- != 0) continue;
    // This writes to the shared table, not to the instance, so a driver page linked from two
    // places has the parent that was expanded last.
    page.parent = control.page;
    control.target_page = page.index;
    // Without readable titles the link still works and shows the prompt of its template.
    if (const std::optional<FormsetTexts> texts = FormsetTextsOf(page.hii_handle)) {
      shown.prompt = DistinguishedTitle(*texts);
      shown.help = texts->help;
    }
    return;
  }
}

// Most kinds put a text beside the record. Driver entries and driver pages also change the record
// itself, so it must be an instance and not the template. A kind without a case here keeps the
// template's prompt.
void FillDynamicText(ShownControl& shown, SpecialActionKind kind, size_t number) {
  switch (kind) {
    case SpecialActionKind::kBootList:
      shown.prompt = GetBootListEntryName(number, BootListOrder::kCachedOrder);
      break;
    case SpecialActionKind::kDriverEntries:
      FillDriverEntry(*shown.control, number);
      break;
    case SpecialActionKind::kLegacyGroups:
      shown.prompt = LegacyGroupName(number);
      break;
    case SpecialActionKind::kDrives:
      shown.prompt = RefreshHddStatusVariable(number);
      break;
    case SpecialActionKind::kDriverPages:
      LinkDriverPage(shown, number);
      break;
    case SpecialActionKind::kHealthDrivers:
      shown.prompt = DriverHealthDriverName(number);
      break;
    case SpecialActionKind::kHealthControllers:
      shown.prompt = DriverHealthControllerName(number);
      break;
    default:
      break;
  }
}

size_t CountInstances(VariableIndex counter, SpecialActionKind kind) {
  // FillDriverEntry later reads its entries from this same cached variable, so it is refreshed
  // before the count is taken.
  if (counter == VariableIndex::kDriverEntries) RefreshVarCacheEntry(counter);
  const SetupVariableRecord* variable = GetVariableRecord(counter);
  // This variable holds text and not a count. A list that starts with "en" would otherwise be read
  // as 0x6E65, or 28261 instances.
  if (variable && variable->name == kPlatformLangCodesVariable.name) return 1;
  const size_t count = VarCacheRead<uint16_t>(counter).value_or(0);
  // Whatever the variable says, a drive's row stands for a drive that is there.
  return kind == SpecialActionKind::kDrives ? std::min(count, HddDeviceCount()) : count;
}

bool CountsBootOptions(VariableIndex counter) {
  return counter == VariableIndex::kBootOptionCount || counter == VariableIndex::kBootListCount;
}

// Whether instance `number` stands for a load option that the user is not to see.
bool IsForHiddenOption(const SetupControlRecord& control, VariableIndex counter, size_t number) {
  // The lists for adding and deleting keep their instances even where the option of that number is
  // hidden.
  if (IsDeletionList(control) || control.variable == VariableIndex::kBootOptionToAdd ||
      control.variable == VariableIndex::kDriverOptionToAdd)
    return false;
  if (CountsBootOptions(counter) && !control.opcode.Is(IfrOp::kOneOf)) {
    // Here the number is a position in the cached boot order, while further down it is an index
    // into the table of options. Number 1 can therefore mean two different options.
    const std::optional<BootListEntry> entry = FindBootListEntry(number, BootListOrder::kCachedOrder);
    return entry && entry->option->hidden();
  }
  if (!CountsBootOptions(counter) && counter != VariableIndex::kDriverOptionCount) return false;
  const auto options = (CountsBootOptions(counter) ? BootOptions() : DriverOptions()).options();
  return number < options.size() && options[number].hidden();
}

bool IsControl(const SetupControlRecord& record) {
  using enum ControlKind;
  return !std::ranges::contains(std::array{kNone, kInconsistentIf, kNoSubmitIf, kRule}, record.kind);
}

}  // namespace

// A prompt made at run time wins even when it is empty; only an unset one falls back to the
// record.
std::u16string ShownControl::PromptText() const { return prompt ? *prompt : ControlPromptText(*control); }

std::u16string ShownControl::HelpText() const { return help ? *help : ControlHelpText(*control); }

bool IsTemplateControl(const SetupControlRecord& control) {
  const std::optional<SpecialCondition> special = FindConditionQuestion(control);
  return special && special->parameter == kTemplateParameter;
}

std::vector<ShownControl> ExpandControlInstances(const SharedControl& source) {
  const std::optional<SpecialCondition> special = FindConditionQuestion(*source);
  if (!special || !source->opcode) return {};
  // The driver is notified before the count is taken, so that a count it changes can still affect
  // this list.
  if (special->action->flags.notify_before_expanding)
    IgnoreStatus(NotifyControlChanged(source->hii_handle, kBeforeExpandingQuestion, 0));

  const auto kind = static_cast<SpecialActionKind>(special->action->kind);
  const VariableIndex counter = special->variable;
  const bool is_one_of = source->opcode.Is(IfrOp::kOneOf);
  // The places of an order leave no gaps for hidden options.
  const bool numbers_places = is_one_of && (counter == VariableIndex::kBootOptionCount ||
                                            counter == VariableIndex::kDriverOptionCount);
  if (kind == SpecialActionKind::kDriverPages) DefaultParentPage = source->page;

  std::vector<ShownControl> instances;
  for (size_t index = 0, count = CountInstances(counter, kind); index < count; ++index) {
    if (CountsBootOptions(counter) && !is_one_of &&
        IsBootEntryDisabled(index, BootListOrder::kCachedOrder, DisabledTest::kCachedOrder))
      continue;
    if (IsForHiddenOption(*source, counter, index)) continue;

    // With four boot options of which the second is hidden, the places of an order become 0, 1, 2.
    // Other templates keep 0, 2, 3, since their number must still find the entry it stands for.
    const uint16_t number = numbers_places ? instances.size() : index;
    // Each instance has a record of its own, so the offsets, options and links set below do not
    // reach the template.
    ShownControl shown{std::make_shared<SetupControlRecord>(MakeControlInstance(*source, number)), source};
    if (is_one_of) {
      // The template's prompt is a format that takes the row's number, counted from 1 over the
      // rows shown.
      shown.prompt = WideFormat(ControlPromptText(*source), instances.size() + 1);
      // An order is an array of 16-bit numbers, so the instance with number 2 edits the bytes from
      // offset 4.
      shown.control->var_offset = number * sizeof(uint16_t);
      FillTemplateOptions(*shown.control, kind);
    } else if (source->kind == ControlKind::kReference) {
      FillDynamicText(shown, kind, number);
    }
    instances.push_back(std::move(shown));
  }
  return instances;
}

std::vector<ShownControl> ListShownControls(const SetupPageRecord& page) {
  std::vector<ShownControl> shown;
  for (const SharedControl& control : page.controls) {
    if (!IsControl(*control)) continue;
    if (IsTemplateControl(*control)) {
      // A template whose count is zero leaves no row; the other rows keep the order of the page.
      shown.append_range(ExpandControlInstances(control));
    } else {
      shown.push_back({control});
    }
  }
  return shown;
}

}  // namespace foyer
