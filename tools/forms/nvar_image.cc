#include "tools/forms/nvar_image.h"

#include "platform/setup/nvar_format.h"
#include "platform/support/byte_writer.h"
#include "platform/support/text.h"

namespace foyer::tools {

Bytes BuildDefaultsImage(std::span<const VariableDefinition> variables) {
  using nvar::Header;
  ByteWriter image;
  for (const VariableDefinition& variable : variables) {
    if (variable.source != VariableDefinition::Source::kBoard) continue;
    if (!(variable.attributes & uefi::kVariableNonVolatile)) continue;
    ByteWriter body;
    body.Write(variable.id.vendor);
    body.WriteText(Narrow(variable.id.name));
    body.Append(variable.layout);
    image.Write(Header{.signature = Header::kSignature,
                       .size = uint16_t(sizeof(Header) + body.size()),
                       .next = uefi::Uint24::From(Header::kNoNext),
                       .flags = Header::kValid | Header::kInlineGuid | Header::kAsciiName});
    image.Append(body.bytes());
  }
  return image.Finish();
}

}  // namespace foyer::tools
