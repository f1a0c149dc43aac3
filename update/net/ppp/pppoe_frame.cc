#include "update/net/ppp/pppoe_frame.h"

#include "platform/support/byte_reader.h"
#include "platform/support/report.h"

namespace foyer {
namespace {

constexpr size_t kMaxTagAreaSize = 1484;

struct TagHeader {
  BigEndian16 type;
  BigEndian16 length;
};

}  // namespace

Result<PppoeFrame> PppoeFrame::Parse(ByteSpan frame) {
  ByteReader reader(frame);
  const auto header = TRY(reader.Read<PppoeHeader>());
  if (header.version_and_type != PppoeHeader::kVersionAndType) return Status::kUnsupported;
  return PppoeFrame{.header = header, .payload = TRY(reader.Take(header.payload_length))};
}

Bytes PppoeFrame::Build() const {
  PppoeHeader sized = header;
  sized.payload_length = payload.size();
  ByteWriter frame;
  frame.Write(sized);
  frame.Append(payload);
  return frame.Finish();
}

Result<PppoeTags> PppoeTags::Parse(ByteSpan payload) {
  PppoeTags tags;
  for (ByteReader reader(payload); !reader.AtEnd();) {
    const auto header = TRY(reader.Read<TagHeader>());
    const ByteSpan value = TRY(reader.Take(header.length));
    switch (PppoeTag{uint16_t{header.type}}) {
      case PppoeTag::kEndOfList:
        if (!value.empty()) return Status::kBadBufferSize;
        return tags;
      case PppoeTag::kServiceName:
        tags.service_names.push_back(value);
        break;
      case PppoeTag::kAcName:
        tags.ac_name = value;
        break;
      case PppoeTag::kAcCookie:
        tags.ac_cookie = value;
        break;
      case PppoeTag::kHostUniq:
        if (value.size() != sizeof(uint32_t)) {
          DebugPrint(u"Host-Uniq tag has wrong length: %x\n", value.size());
          return Status::kBadBufferSize;
        }
        tags.host_uniq = *ReadAt<uint32_t>(value);
        break;
      case PppoeTag::kServiceNameError:
      case PppoeTag::kAcSystemError:
      case PppoeTag::kGenericError:
        tags.has_error = true;
        break;
    }
  }
  return tags;
}

void PppoeAddTag(ByteWriter& tags, PppoeTag type, ByteSpan value) {
  if (tags.size() + sizeof(TagHeader) + value.size() > kMaxTagAreaSize) return;
  tags.Write(TagHeader{.type = std::to_underlying(type), .length = static_cast<uint16_t>(value.size())});
  tags.Append(value);
}

}  // namespace foyer
