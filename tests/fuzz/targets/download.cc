// What a name server and an update server send: DNS answers, HTTP responses, the index and the archive.
#include "tests/fuzz/fuzz_target.h"
#include "tests/sim/firmware.h"
#include "tests/sim/memory.h"
#include "tests/sim/update_site.h"
#include "update/net/client/dns_message.h"
#include "update/net/client/http_message.h"
#include "update/net/client/update_index.h"
#include "update/net/client/zip_archive.h"

namespace foyer::sim {
namespace {

Bytes query;

std::vector<Bytes> Prepare() {
  constexpr uint8_t kAddressRecord = 1, kAliasRecord = 5;
  StartFirmware();
  LargestBlock = 4 << 20;
  query = *BuildDnsQuery(1, "updates.foyer.invalid");
  const std::string index = "<version> 0101\n<release-date> 26/12/2026\n<path> /firmware/FW0101.zip\n";
  const Bytes asked_in_full(query.begin() + 12, query.end() - 4);
  // Owner names as a pointer, in full labels, as labels that end in a pointer, and in a loop; another name's
  // address first, and a chain of aliases out of order, in capitals.
  return {DnsReply(query, {DnsRecord(kAliasRecord, Bytes{1, 'a', 0}),
                           DnsRecord(kAddressRecord, Bytes{192, 0, 2, 1})}),
          DnsReply(query, {DnsRecord(kAliasRecord, Bytes{1, 'a', 0xC0, 12}, asked_in_full),
                           DnsRecord(kAddressRecord, Bytes{192, 0, 2, 1}, Bytes{1, 'a', 0xC0, 12})}),
          DnsReply(query, {DnsRecord(kAddressRecord, Bytes{192, 0, 2, 1}, Bytes{1, 'c', 0xC0, 39})}),
          DnsReply(query, {DnsRecord(kAddressRecord, Bytes{198, 51, 100, 99}, Bytes{1, 'x', 0}),
                           DnsRecord(kAddressRecord, Bytes{192, 0, 2, 1}, asked_in_full)}),
          DnsReply(query, {DnsRecord(kAddressRecord, Bytes{192, 0, 2, 1}, Bytes{1, 'B', 0}),
                           DnsRecord(kAliasRecord, Bytes{1, 'b', 0}, Bytes{1, 'A', 0}),
                           DnsRecord(kAliasRecord, Bytes{1, 'A', 0})}),
          Bytes(std::from_range, HttpResponse(index)),
          Bytes(std::from_range, std::string_view("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n"
                                                  "content-length: 4, 4\r\nX-Original-Content-Length: 9\r\n"
                                                  "Connection: close\r\n\r\nbody")),
          Bytes(std::from_range, ZipArchive("UPDATE.CAP", ElementBytes(index)))};
}

void Run(ByteSpan input) {
  const std::string_view text(reinterpret_cast<const char*>(input.data()), input.size());
  // A reply cut short holds fewer of the records: it may lose the address, never find one that the whole
  // reply lacks.
  const bool answered = ParseDnsAnswer(query, input).status() == Status::kSuccess;
  for (size_t size = 0; size < input.size(); size += 1 + size / 4)
    if (ParseDnsAnswer(query, input.first(size)) && !answered) __builtin_trap();
  std::ignore = ParseHttpResponse(input);
  // The session looks for the header's end as the bytes come: that must find what one look at all finds.
  HttpHeaderScan whole, in_pieces;
  const std::optional<size_t> end = whole.FindEnd(input);
  for (size_t size = 0; size < input.size(); size += 1 + size / 4)
    std::ignore = in_pieces.FindEnd(input.first(size));
  if (in_pieces.FindEnd(input) != end || in_pieces.answer_start() != whole.answer_start()) __builtin_trap();
  if (const auto newest = AnalyzeIdx(text)) std::ignore = BuildHttpRequest("host", newest->DownloadPath());
  std::ignore = UnzipRom(input);
}

}  // namespace

const FuzzTarget kDownloadTarget{"download", Prepare, Run};

}  // namespace foyer::sim
