#include "tests/sim/update_site.h"

#include <zlib.h>

#include "platform/support/byte_writer.h"
#include "platform/support/text.h"

namespace foyer::sim {

Bytes DnsReply(ByteSpan query, const std::vector<Bytes>& answers) {
  Bytes reply(std::from_range, query);
  reply[2] = 0x81;  // A response; recursion desired
  reply[3] = 0x80;  // and available.
  reply[7] = answers.size();
  for (const Bytes& answer : answers) reply.append_range(answer);
  return reply;
}

Bytes DnsRecord(uint8_t type, ByteSpan data, ByteSpan owner) {
  Bytes record(std::from_range, owner);
  record.append_range(Bytes{0, type, 0, 1, 0, 0, 0, 60, 0, static_cast<uint8_t>(data.size())});
  record.append_range(data);
  return record;
}

std::string ZipArchive(std::string_view name, ByteSpan contents) {
  // zlib's own format is raw DEFLATE between a header and a checksum.
  uLongf size = compressBound(contents.size());
  Bytes packed(size);
  compress2(packed.data(), &size, contents.data(), contents.size(), Z_BEST_SPEED);
  const ByteSpan deflated = ByteSpan(packed).subspan(2, size - 6);

  ByteWriter archive;
  archive.Append(Bytes{'P', 'K', 3, 4, 20, 0, 0, 0, Z_DEFLATED, 0, 0, 0, 0, 0});
  archive.Write<uint32_t>(crc32(0, contents.data(), contents.size()));
  archive.Write<uint32_t>(deflated.size());
  archive.Write<uint32_t>(contents.size());
  archive.Write<uint16_t>(name.size());
  archive.Write<uint16_t>(0);
  archive.Append(ElementBytes(name));
  archive.Append(deflated);
  return {archive.bytes().begin(), archive.bytes().end()};
}

std::string HttpResponse(std::string_view body) {
  return "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + std::string(body);
}

NetworkAdapter::TcpReply InSegments(const std::vector<std::string>& segments) {
  NetworkAdapter::TcpReply reply;
  for (const std::string& segment : segments) {
    reply.bytes += segment;
    reply.segment_ends.push_back(reply.bytes.size());
  }
  return reply;
}

NetworkAdapter::TcpReply Paced(const std::vector<std::string>& segments, Duration gap) {
  NetworkAdapter::TcpReply reply = InSegments(segments);
  reply.segment_gap = gap;
  return reply;
}

NetworkAdapter::TcpReply Trickled(const std::string& start, std::string_view rest, Duration gap) {
  std::vector<std::string> segments = {start};
  for (const char byte : rest) segments.emplace_back(1, byte);
  return Paced(segments, gap);
}

UpdateSite::UpdateSite(NetworkAdapter& adapter) : adapter(adapter) {
  adapter.lease = kLease;
  adapter.on_datagram = [this](const Ipv4Address& to, ByteSpan query) -> std::optional<Bytes> {
    dns_servers_asked.push_back(to);
    if (dns_is_silent) return std::nullopt;
    return DnsReply(query, {DnsRecord(1, kServer)});
  };
  adapter.on_request = [this](const std::string& request) -> NetworkAdapter::TcpReply {
    last_request = request;
    const auto reply = replies.find(std::string(Split(request, ' ')[1]));
    if (reply == replies.end()) return {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n"};
    return reply->second;
  };
}

}  // namespace foyer::sim
