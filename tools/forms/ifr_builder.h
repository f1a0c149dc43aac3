// Writes a forms package, opcode by opcode. For the forms generator and for tests.
//
//   IfrBuilder ifr;
//   ifr.FormSet(guid, title).Varstore(1, guid, "Data", 4).Form(1, title);
//   ifr.Open(IfrOp::kSuppressIf).EqIdVal(7, 1).Checkbox({.prompt = 3, .id = 8, .varstore = 1}).End().End();
//   const Bytes package = ifr.Finish();
#pragma once

#include <string_view>

#include "platform/support/byte_writer.h"
#include "platform/uefi/ifr.h"

namespace foyer::tools {

using uefi::IfrOp;

struct NumericRange {
  size_t width = 1;
  uint64_t minimum = 0;
  uint64_t maximum = UINT8_MAX;
  uint64_t step = 1;
  uint8_t display = uefi::IfrNumeric::kDisplayUnsigned;
};

class IfrBuilder {
 public:
  IfrBuilder();

  // Where the next opcode goes, counted from the package header.
  size_t offset() const { return package_.size(); }

  // Any opcode: its struct, whose header is filled in here, and what follows that. Open also opens a scope.
  template <Plain Opcode = uefi::IfrHeader>
  IfrBuilder& Add(IfrOp op, const Opcode& opcode = {}, ByteSpan tail = {}) {
    return Write(op, /*opens_scope=*/false, AsBytes(opcode), tail);
  }
  template <Plain Opcode = uefi::IfrHeader>
  IfrBuilder& Open(IfrOp op, const Opcode& opcode = {}, ByteSpan tail = {}) {
    return Write(op, /*opens_scope=*/true, AsBytes(opcode), tail);
  }
  IfrBuilder& End();

  // Each of these opens a scope.
  IfrBuilder& FormSet(const uefi::Guid& guid, uefi::StringId title, uefi::StringId help = 0,
                      const uefi::Guid& class_guid = uefi::kPlatformSetupFormsetGuid);
  IfrBuilder& Form(uefi::FormId id, uefi::StringId title);
  IfrBuilder& OneOf(const uefi::IfrQuestion& question, size_t width = 1);
  IfrBuilder& Numeric(const uefi::IfrQuestion& question, const NumericRange& range = {});
  IfrBuilder& Checkbox(const uefi::IfrQuestion& question, uint8_t flags = 0);

  // These open none.
  IfrBuilder& Class(uint16_t formset_class, uint16_t subclass);
  IfrBuilder& Varstore(uefi::VarstoreId id, const uefi::Guid& guid, std::string_view name, uint16_t size);
  IfrBuilder& EfiVarstore(uefi::VarstoreId id, const uefi::Guid& guid, std::string_view name, uint16_t size,
                          uint32_t attributes);
  IfrBuilder& Ref(const uefi::IfrQuestion& question, uefi::FormId form);
  IfrBuilder& Option(uefi::StringId text, uint64_t value, size_t width = 1, uint8_t flags = 0);
  IfrBuilder& Default(uint64_t value, size_t width = 1, uefi::DefaultId id = uefi::kStandardDefaultId);
  IfrBuilder& EqIdVal(uefi::QuestionId question, uint16_t value);
  IfrBuilder& QuestionRef(uefi::QuestionId question);
  IfrBuilder& Constant(uint64_t value, size_t width = 1);

  // Closes the scopes that are still open and gives the package, with its header.
  Bytes Finish();

 private:
  IfrBuilder& Write(IfrOp op, bool opens_scope, ByteSpan opcode, ByteSpan tail);
  IfrBuilder& Ranged(IfrOp op, const uefi::IfrQuestion& question, const NumericRange& range);

  ByteWriter package_;
  size_t open_scopes_ = 0;
};

}  // namespace foyer::tools
