#include "tools/forms/ifr_builder.h"

#include <bit>
#include <utility>

#include "tools/common/tool.h"

namespace foyer::tools {
namespace {

using namespace uefi;

// The integer types, their constants and the size bits of a numeric all count widths in this way.
uint8_t SizeCode(size_t width) { return std::countr_zero(width); }

ByteSpan LowBytes(const uint64_t& value, size_t width) { return AsBytes(value).first(width); }

Bytes Terminated(std::string_view name) {
  ByteWriter text;
  text.WriteText(name);
  return text.Finish();
}

}  // namespace

IfrBuilder::IfrBuilder() { package_.Write(PackageHeader{}); }

IfrBuilder& IfrBuilder::Write(IfrOp op, bool opens_scope, ByteSpan opcode, ByteSpan tail) {
  const size_t length = opcode.size() + tail.size();
  if (length > IfrHeader::kMaxLength) Fail("opcode {:#x} would be {} bytes long", uint8_t(op), length);
  package_.Write(IfrHeader{op, uint8_t(length | (opens_scope ? IfrHeader::kScope : 0))});
  package_.Append(opcode.subspan(sizeof(IfrHeader)));
  package_.Append(tail);
  open_scopes_ += opens_scope;
  return *this;
}

IfrBuilder& IfrBuilder::End() {
  if (open_scopes_ == 0) Fail("there is no scope to end");
  --open_scopes_;
  return Add(IfrOp::kEnd);
}

IfrBuilder& IfrBuilder::FormSet(const Guid& guid, StringId title, StringId help, const Guid& class_guid) {
  return Open(IfrOp::kFormSet, IfrFormSet{.guid = guid, .title = title, .help = help, .flags = 1},
              AsBytes(class_guid));
}

IfrBuilder& IfrBuilder::Form(FormId id, StringId title) {
  return Open(IfrOp::kForm, IfrForm{.id = id, .title = title});
}

IfrBuilder& IfrBuilder::Ranged(IfrOp op, const IfrQuestion& question, const NumericRange& range) {
  ByteWriter limits;
  for (const uint64_t limit : {range.minimum, range.maximum, range.step})
    limits.Append(LowBytes(limit, range.width));
  return Open(op, IfrNumeric{question, uint8_t(SizeCode(range.width) | range.display)}, limits.bytes());
}

IfrBuilder& IfrBuilder::OneOf(const IfrQuestion& question, size_t width) {
  return Ranged(IfrOp::kOneOf, question, {.width = width, .maximum = UINT64_MAX, .step = 0});
}

IfrBuilder& IfrBuilder::Numeric(const IfrQuestion& question, const NumericRange& range) {
  return Ranged(IfrOp::kNumeric, question, range);
}

IfrBuilder& IfrBuilder::Checkbox(const IfrQuestion& question, uint8_t flags) {
  return Open(IfrOp::kCheckbox, IfrCheckbox{question, flags});
}

IfrBuilder& IfrBuilder::Class(uint16_t formset_class, uint16_t subclass) {
  using Extension = IfrGuidExtension;
  Add(IfrOp::kGuid,
      Extension{.guid = Extension::kGuid, .kind = Extension::Kind::kClass, .value = formset_class});
  return Add(IfrOp::kGuid,
             Extension{.guid = Extension::kGuid, .kind = Extension::Kind::kSubclass, .value = subclass});
}

IfrBuilder& IfrBuilder::Varstore(VarstoreId id, const Guid& guid, std::string_view name, uint16_t size) {
  return Add(IfrOp::kVarstore, IfrVarstore{.guid = guid, .id = id, .size = size}, Terminated(name));
}

IfrBuilder& IfrBuilder::EfiVarstore(VarstoreId id, const Guid& guid, std::string_view name, uint16_t size,
                                    uint32_t attributes) {
  return Add(IfrOp::kVarstoreEfi,
             IfrVarstoreEfi{.id = id, .guid = guid, .attributes = attributes, .size = size},
             Terminated(name));
}

IfrBuilder& IfrBuilder::Ref(const IfrQuestion& question, FormId form) {
  return Add(IfrOp::kRef, question, AsBytes(form));
}

IfrBuilder& IfrBuilder::Option(StringId text, uint64_t value, size_t width, uint8_t flags) {
  const uint8_t type = SizeCode(width);
  return Add(IfrOp::kOneOfOption,
             IfrOneOfOption{.text = text, .flags = uint8_t(flags | type), .type = IfrType(type)},
             LowBytes(value, width));
}

IfrBuilder& IfrBuilder::Default(uint64_t value, size_t width, DefaultId id) {
  return Add(IfrOp::kDefault, IfrDefault{.id = id, .type = IfrType(SizeCode(width))}, LowBytes(value, width));
}

IfrBuilder& IfrBuilder::EqIdVal(QuestionId question, uint16_t value) {
  return Add(IfrOp::kEqIdVal, IfrEqIdVal{.question = question, .value = value});
}

IfrBuilder& IfrBuilder::QuestionRef(QuestionId question) {
  return Add(IfrOp::kQuestionRef1, IfrQuestionRef1{.question = question});
}

IfrBuilder& IfrBuilder::Constant(uint64_t value, size_t width) {
  return Add(IfrOp(std::to_underlying(IfrOp::kUint8) + SizeCode(width)), IfrHeader{}, LowBytes(value, width));
}

Bytes IfrBuilder::Finish() {
  while (open_scopes_ > 0) End();
  package_.Patch(0, PackageHeader{Uint24::From(package_.size()), PackageType::kForms});
  return package_.Finish();
}

}  // namespace foyer::tools
