/*
 * Filters a stored variable through the questions of a forms package list. ReadRules walks the
 * packages and gives each forms package to a new RuleReader, which turns opcodes into rules: a
 * place, a width and the values taken there. KeepAllowedValues then copies a field over the
 * defaults only where a rule takes it. A rule starts at its question's opcode and gains its
 * options from later opcodes in the question's scope, so the scope stack has to follow every
 * opcode that opens or ends one.
 */
#include "board/forms/question_rules.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/setup/number_range.h"
#include "platform/support/text.h"
#include "platform/uefi/hii.h"
#include "platform/uefi/ifr.h"

namespace foyer::board {
namespace {

using uefi::IfrOp;

// The characters that a text question allows, as setup counts them.
struct TextLengths {
  size_t minimum = 0;
  size_t maximum = 0;
};

// A little-endian number of `width` bytes, at most 8.
Result<uint64_t> NumberAt(ByteSpan bytes, size_t offset, size_t width) {
  const ByteSpan field = TRY(SliceAt(bytes, offset, std::min(width, sizeof(uint64_t))));
  // Starts at zero because a narrow field fills only the low bytes: the bytes 34 12 give 0x1234.
  // The copy relies on a little-endian processor.
  uint64_t number = 0;
  std::ranges::copy(field, AsWritableBytes(number).begin());
  return number;
}

// What one question takes at its place in the variable.
struct Rule {
  size_t offset = 0;
  size_t width = 0;
  std::vector<uint64_t> options;     // Of a one-of or a checkbox.
  std::optional<NumberRange> range;  // Of a number.
  std::optional<TextLengths> text;   // Of a text, which holds storable characters only.

  // `field` is the rule's width of bytes.
  bool Takes(ByteSpan field) const {
    if (text) {
      const std::u16string stored = TextIn(field);
      return stored.size() >= text->minimum && stored.size() <= text->maximum && IsStorableText(stored);
    }
    // Dereferenced without a check, which holds only while `field` has the rule's width.
    // KeepAllowedValues compares the widths before it calls this.
    const uint64_t number = *NumberAt(field, 0, width);
    // The limits were widened the same way when they were read, so a signed number has to be
    // widened too before it is compared with them.
    if (range) return range->Takes(range->Widen(number, width));
    return options.empty() || std::ranges::contains(options, number);
  }
};

// Walks the opcodes of a forms package and keeps the rules of the questions on one variable.
class RuleReader {
 public:
  explicit RuleReader(const VariableName& variable) : variable_(variable) {}

  Result<std::vector<Rule>> Read(ByteSpan opcodes) {
    for (ByteReader reader(opcodes); !reader.AtEnd();) {
      const auto header = TRY(reader.Peek<uefi::IfrHeader>());
      // A length of 0 would otherwise leave the reader in place and the loop without an end.
      if (header.length() < sizeof header) return Status::kVolumeCorrupted;
      TRY(Take(header, TRY(reader.Take(header.length()))));
    }
    return std::move(rules_);
  }

 private:
  Status Take(uefi::IfrHeader header, ByteSpan opcode) {
    // An opcode inherits the question of the scope around it. An option inside a condition that is
    // itself inside a one-of therefore still reaches that one-of.
    std::optional<size_t> scope_rule = scopes_.empty() ? std::nullopt : scopes_.back();
    switch (header.op) {
      case IfrOp::kFormSet:
        varstore_.reset();  // Its ids are those of one form set.
        break;
      case IfrOp::kVarstore:
        TRY(TakeVarstore<uefi::IfrVarstore>(opcode));
        break;
      case IfrOp::kVarstoreEfi:
        TRY(TakeVarstore<uefi::IfrVarstoreEfi>(opcode));
        break;
      case IfrOp::kOneOf:
      case IfrOp::kNumeric:
      case IfrOp::kCheckbox:
      case IfrOp::kString:
        // Cleared first, so that the options of a question on another variable are not added to
        // the question of an enclosing scope.
        scope_rule.reset();
        if (std::optional<Rule> rule = TRY(QuestionRule(header.op, opcode))) {
          // Kept as an index, since a pointer into `rules_` would dangle once the vector grows.
          scope_rule = rules_.size();
          rules_.push_back(*std::move(rule));
        }
        break;
      case IfrOp::kOneOfOption:
        if (scope_rule && !rules_[*scope_rule].range && !rules_[*scope_rule].text) {
          Rule& rule = rules_[*scope_rule];
          // The value follows the option's fixed part and is read at the width of its question.
          rule.options.push_back(TRY(NumberAt(opcode, sizeof(uefi::IfrOneOfOption), rule.width)));
        }
        break;
      case IfrOp::kEnd:
        if (!scopes_.empty()) scopes_.pop_back();
        break;
      default:
        break;
    }
    // Pushed after the switch, so that a question's scope carries its own rule. Scopes without a
    // question are pushed as well, because each kEnd pops one entry.
    if (header.opens_scope()) scopes_.push_back(scope_rule);
    return Status::kSuccess;
  }

  // Both end in the name. An older EFI varstore that has none is no variable of ours.
  template <class Varstore>
  Status TakeVarstore(ByteSpan opcode) {
    const Varstore varstore = TRY(ReadAt<Varstore>(opcode));
    ByteReader name(opcode.subspan(std::min(sizeof varstore, opcode.size())));
    const Result<std::string> ascii = name.ReadText<char>();
    // Vendor and name must both match. Another varstore leaves the id found before in place.
    if (ascii && varstore.guid == variable_.vendor && Widen(*ascii) == variable_.name)
      varstore_ = varstore.id;
    return Status::kSuccess;
  }

  Result<std::optional<Rule>> QuestionRule(IfrOp op, ByteSpan opcode) {
    const auto question = TRY(ReadAt<uefi::IfrQuestion>(opcode));
    // A question met before the variable's varstore has been declared is passed over like one on
    // another variable.
    if (!varstore_ || question.varstore != *varstore_) return std::optional<Rule>();
    Rule rule{.offset = question.varstore_info, .width = sizeof(uint8_t)};
    if (op == IfrOp::kCheckbox) {
      rule.options = {0, 1};
      return std::optional(rule);
    }
    if (op == IfrOp::kString) {
      const auto string = TRY(ReadAt<uefi::IfrString>(opcode));
      // The opcode counts characters and the rule counts bytes: at most 20 characters make a field
      // of 40 bytes.
      rule.width = string.max_size * sizeof(char16_t);
      rule.text = TextLengths{string.min_size, string.max_size};
      return std::optional(rule);
    }
    // A one-of is read through the same structure for its width alone; its values come from the
    // options. A number is followed by its minimum, maximum and step, each as wide as the field:
    // at 0, 2 and 4 bytes past the structure for a width of 2.
    const auto numeric = TRY(ReadAt<uefi::IfrNumeric>(opcode));
    rule.width = numeric.width();
    if (op == IfrOp::kNumeric) {
      NumberRange range{.is_signed = (numeric.flags & uefi::IfrNumeric::kDisplayMask) ==
                                     uefi::IfrNumeric::kDisplaySigned};
      range.minimum = range.Widen(TRY(NumberAt(opcode, sizeof numeric, rule.width)), rule.width);
      range.maximum = range.Widen(TRY(NumberAt(opcode, sizeof numeric + rule.width, rule.width)), rule.width);
      range.step = TRY(NumberAt(opcode, sizeof numeric + 2 * rule.width, rule.width));
      rule.range = range;
    }
    return std::optional(rule);
  }

  const VariableName& variable_;
  std::optional<uefi::VarstoreId> varstore_;
  std::vector<std::optional<size_t>> scopes_;  // For each open scope, the question that it belongs to.
  std::vector<Rule> rules_;
};

Result<std::vector<Rule>> ReadRules(ByteSpan package_list, const VariableName& variable) {
  ByteReader packages(package_list);
  TRY(packages.Skip(sizeof(uefi::PackageListHeader)));
  std::vector<Rule> rules;
  while (true) {
    const auto header = TRY(packages.Peek<uefi::PackageHeader>());
    if (header.type == uefi::PackageType::kEnd) return rules;
    if (header.length.value() < sizeof header) return Status::kVolumeCorrupted;
    const ByteSpan package = TRY(packages.Take(header.length.value()));
    if (header.type != uefi::PackageType::kForms) continue;
    // Each package gets a new reader, so varstore ids and open scopes do not carry over from the
    // one before.
    std::vector<Rule> more = TRY(RuleReader(variable).Read(package.subspan(sizeof header)));
    rules.insert(rules.end(), more.begin(), more.end());
  }
}

}  // namespace

Bytes KeepAllowedValues(ByteSpan package_list, const VariableName& variable, ByteSpan stored,
                        ByteSpan defaults) {
  // Starting from the defaults means that a refused field, or one without a rule, needs no further
  // step.
  Bytes value(defaults.begin(), defaults.end());
  const Result<std::vector<Rule>> rules = ReadRules(package_list, variable);
  if (stored.size() != defaults.size() || !rules) return value;

  for (const Rule& rule : *rules) {
    // A rule that reaches past the end of the variable is skipped. The sizes were found equal
    // above, so a field that fits `stored` also fits `value`.
    const Result<ByteSpan> field = SliceAt(stored, rule.offset, rule.width);
    if (!field) continue;
    // Questions that share a field under conditions of their own share its value too.
    const auto takes = [&](const Rule& other) {
      return other.offset == rule.offset && other.width == rule.width && other.Takes(*field);
    };
    // One rule that takes the value is enough: if one question at this place offers 0 to 2 and
    // another 5 and 6, a stored 5 is kept. Only rules of the same offset and width count as
    // sharing the field.
    if (std::ranges::any_of(*rules, takes))
      std::copy_n(stored.begin() + rule.offset, rule.width, value.begin() + rule.offset);
  }
  return value;
}

}  // namespace foyer::board
