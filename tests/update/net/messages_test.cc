// The parsers of what servers send.
#include <gtest/gtest.h>

#include <algorithm>
#include <format>

#include "platform/support/text.h"
#include "tests/sim/firmware.h"
#include "tests/sim/update_site.h"
#include "update/net/client/dns_message.h"
#include "update/net/client/http_message.h"
#include "update/net/client/text_scan.h"
#include "update/net/client/update_index.h"
#include "update/net/client/usb_copy.h"
#include "update/net/client/zip_archive.h"

namespace foyer::sim {
namespace {

struct NetMessages : testing::Test {
  NetMessages() { StartFirmware(); }
};

TEST_F(NetMessages, DnsQueryIsExactAndBounded) {
  EXPECT_EQ(*BuildDnsQuery(0x1234, "ab.c"),
            (Bytes{0x12, 0x34, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 2, 'a', 'b', 1, 'c', 0, 0, 1, 0, 1}));
  const std::string label(31, 'x');
  for (const std::string& host :
       {label + "x.org", label + '.' + label + '.' + label + '.' + label, std::string("a..b")})
    EXPECT_EQ(BuildDnsQuery(1, host).status(), Status::kInvalidParameter) << host;
}

TEST_F(NetMessages, DnsAnswerIsTheFirstWholeAddressOfOurOwnQuestion) {
  const Bytes query = *BuildDnsQuery(0x1234, "ab.c");
  const Ipv4Address address = {192, 0, 2, 7};
  const Bytes reply =
      DnsReply(query, {DnsRecord(5, Bytes{1, 'x', 0, 0}), DnsRecord(1, Bytes{9, 9}), DnsRecord(1, address)});
  EXPECT_EQ(ParseDnsAnswer(query, reply).value_or({}), address);

  for (size_t size = 0; size < reply.size(); ++size)
    EXPECT_EQ(ParseDnsAnswer(query, Bytes(reply.begin(), reply.begin() + size)).status(), Status::kNotFound);
  // Both bytes of the id, the recursion flag, the question count and the name.
  for (const size_t offset : {0, 1, 3, 5, 13}) {
    Bytes other = reply;
    other[offset] ^= 0x80;
    EXPECT_FALSE(ParseDnsAnswer(query, other)) << offset;
  }

  // A name error has the header of an answer, and no address.
  Bytes name_error = DnsReply(query, {});
  name_error[3] |= 3;
  DebugTexts.clear();
  EXPECT_EQ(ParseDnsAnswer(query, name_error).status(), Status::kNotFound);
  EXPECT_TRUE(DebugTexts.contains("no IP answer!"));
  EXPECT_EQ(BuildDnsQuery(1, "www.abcd.com")->size(), 30u);
}

// Field names are compared whole and without regard to case, as proxies and storage services write them.
TEST_F(NetMessages, HttpHeaderIsReadAsLinesOfWholeNames) {
  const std::string ok = "HTTP/1.1 200 OK\r\n", interim = "HTTP/1.1 100 Continue\r\n\r\n";
  const struct {
    std::string header;            // Up to its blank line, which follows.
    std::optional<size_t> length;  // None for a bad answer.
  } cases[] = {
      {ok + "Content-Length: 5", 5},
      {ok + "content-length: 5", 5},
      {ok + "Content-length:5", 5},
      {ok + "CONTENT-LENGTH: \t5\t ", 5},
      {ok + "X-Original-Content-Length: 1000000\r\nContent-Length: 5", 5},
      {ok + "Content-Length: 5\r\nX-Original-Content-Length: 1000000", 5},
      {ok + "X-Note: Content-Length: 9\r\nContent-Length: 5", 5},
      {ok + "Content-Length: 5\r\ncontent-length: 5", 5},
      {ok + "Content-Length: 5, 5", 5},
      {ok + "Content-Length: 5\r\nContent-Length: 6", std::nullopt},
      {ok + "Content-Length: 6\r\nContent-Length: 5", std::nullopt},
      {ok + "Content-Length: 5, 6", std::nullopt},
      {ok + "X-Original-Content-Length: 5", std::nullopt},
      {ok + "Content-Length : 5", std::nullopt},
      {ok + "Content-Length:", std::nullopt},
      {ok + "Content-Length: 5x", std::nullopt},
      {ok + "Content-Length: +5", std::nullopt},
      {ok + "Content-Length: 99999999999999999999", std::nullopt},
      {"HTTP/1.1 200 Content-Length: 5\r\nServer: x", std::nullopt},
      // Interim answers come before the final one, and only the final one counts.
      {interim + ok + "Content-Length: 5", 5},
      {interim + "HTTP/1.1 103 Early Hints\r\nLink: </a>\r\nContent-Length: 9\r\n\r\n" + ok +
           "Content-Length: 5",
       5},
      {"HTTP/1.1 100 Continue", std::nullopt},
      {interim + "HTTP/1.1 404 Not Found\r\nContent-Length: 5", std::nullopt},
      // The body is used as it comes: it must come so.
      {ok + "Content-Length: 5\r\ncontent-encoding: Identity", 5},
      {ok + "Content-Length: 5\r\nContent-Encoding: gzip", std::nullopt},
      {ok + "Content-Length: 5\r\nContent-Encoding: identity, deflate", std::nullopt},
      {ok + "Content-Length: 5\r\nTransfer-Encoding: chunked", std::nullopt},
  };
  for (const auto& [header, length] : cases) {
    const std::string response = header + "\r\n\r\nfirmware";
    const Result<HttpResponseStart> start = ParseHttpResponse(ElementBytes(response));
    ASSERT_EQ(start.status(), length ? Status::kSuccess : kHttpFailure) << header;
    if (!start) continue;
    EXPECT_EQ(start->content_length, *length) << header;
    EXPECT_EQ(AsText(start->body), "firmw") << header;
  }
}

// The session looks for the end as the bytes come, and must find what a look at all of them finds.
TEST_F(NetMessages, HttpHeaderEndIsFoundHoweverTheBytesCome) {
  const std::string interim = "HTTP/1.1 100 Continue\r\n\r\n",
                    response = interim + interim + "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\nx";
  const ByteSpan bytes = ElementBytes(response);
  const size_t end = response.size() - 1, final_start = 2 * interim.size();
  HttpHeaderScan bytewise;
  for (size_t size = 0; size < end; ++size) ASSERT_FALSE(bytewise.FindEnd(bytes.first(size))) << size;
  EXPECT_EQ(bytewise.FindEnd(bytes.first(end)), end);
  EXPECT_EQ(bytewise.answer_start(), final_start);
  for (size_t split = 0; split <= response.size(); ++split) {
    HttpHeaderScan scan;
    EXPECT_EQ(scan.FindEnd(bytes.first(split)), split < end ? std::nullopt : std::optional(end)) << split;
    EXPECT_EQ(scan.FindEnd(bytes), end) << split;
    EXPECT_EQ(scan.answer_start(), final_start) << split;
  }
}

// Compression is the server's choice (RFC 1035, 4.1.4): an owner name, and the name that an alias leads to,
// may be labels, a pointer, or labels that end in one. The question "ab.c" is at 12, the first record at 22
// and its data, when its owner is a pointer, at 34.
TEST_F(NetMessages, DnsAnswerOwnerNamesAreLabelsAndPointers) {
  const Bytes query = *BuildDnsQuery(0x1234, "ab.c");
  const Ipv4Address address = {192, 0, 2, 7};
  constexpr uint8_t kAddressRecord = 1, kAliasRecord = 5;
  const auto labels = [](std::initializer_list<size_t> sizes) {
    Bytes name;
    for (const size_t size : sizes) {
      name.push_back(size);
      name.insert(name.end(), size, 'x');
    }
    name.push_back(0);
    return name;
  };
  const struct {
    const char* name;
    std::vector<Bytes> answers;
  } found[] = {
      {"in full labels", {DnsRecord(kAddressRecord, address, Bytes{2, 'a', 'b', 1, 'c', 0})}},
      {"a label and a pointer",
       {DnsRecord(kAliasRecord, Bytes{3, 'w', 'w', 'w', 0xC0, 12}),
        DnsRecord(kAddressRecord, address, Bytes{3, 'w', 'w', 'w', 0xC0, 12})}},
      {"the root", {DnsRecord(kAliasRecord, Bytes{0}), DnsRecord(kAddressRecord, address, Bytes{0})}},
      {"of the longest size",
       {DnsRecord(kAliasRecord, labels({63, 63, 63, 61})),
        DnsRecord(kAddressRecord, address, labels({63, 63, 63, 61}))}},
      {"a pointer to a pointer",
       {DnsRecord(kAliasRecord, Bytes{0}), DnsRecord(kAddressRecord, address, Bytes{0xC0, 22})}},
      {"a pointer into an alias's data",
       {DnsRecord(kAliasRecord, Bytes{1, 'x', 0xC0, 12}),
        DnsRecord(kAddressRecord, address, Bytes{0xC0, 34})}},
      {"in full labels after an alias in full labels",
       {DnsRecord(kAliasRecord, labels({1}), Bytes{2, 'a', 'b', 1, 'c', 0}),
        DnsRecord(kAddressRecord, address, labels({1}))}},
  };
  for (const auto& [name, answers] : found) {
    const Bytes reply = DnsReply(query, answers);
    EXPECT_EQ(ParseDnsAnswer(query, reply).value_or({}), address) << name;
    for (size_t size = 0; size < reply.size(); ++size)
      EXPECT_FALSE(ParseDnsAnswer(query, Bytes(reply.begin(), reply.begin() + size))) << name << size;
  }

  // Each is followed by a good record, which a name that cannot be read leaves out of reach. The record's own
  // data ends in the address and begins with a pointer back to its owner name, for the loop of two.
  const Bytes data = {0xC0, 22, 192, 0, 2, 7};
  const struct {
    const char* name;
    Bytes owner;
  } refused[] = {
      {"a pointer to itself", {0xC0, 22}},          {"a loop through its labels", {1, 'a', 0xC0, 22}},
      {"a loop of two pointers", {0xC0, 34}},       {"a pointer past the end", {0xC0, 0xFF}},
      {"a pointer past any message", {0xFF, 0xFF}}, {"a label of the kind 0x40", {0x41, 'a', 0}},
      {"a label of the kind 0x80", {0x81, 'a', 0}}, {"longer than a name", labels({63, 63, 63, 62})},
  };
  for (const auto& [name, owner] : refused) {
    const Bytes reply =
        DnsReply(query, {DnsRecord(kAddressRecord, data, owner), DnsRecord(kAddressRecord, address)});
    EXPECT_EQ(ParseDnsAnswer(query, reply).status(), Status::kNotFound) << name;
  }
}

// The address is the name's own, or that of the name at the end of the chain of aliases that starts at it
// (RFC 1034, 3.6.2 and 5.3.3), wherever in the answers their records stand. Names are equal label by label,
// with the letters A to Z the same in either case. Each answer holds the address of a name that was not
// asked, first or last, which must never be taken.
TEST_F(NetMessages, DnsAnswerIsTheAddressOfTheNameAskedOrOfItsAlias) {
  const Bytes query = *BuildDnsQuery(0x1234, "a-b.c");
  const Ipv4Address address = {192, 0, 2, 7}, elsewhere = {198, 51, 100, 99};
  constexpr uint8_t kAddressRecord = 1, kAliasRecord = 5;
  constexpr uint8_t kLabelC = 16;  // The question's "c".
  const auto name = [](std::string_view dotted) {
    Bytes labels;
    for (const std::string_view label : Split(dotted, '.')) {
      labels.push_back(label.size());
      labels.append_range(ElementBytes(label));
    }
    labels.push_back(0);
    return labels;
  };
  const auto address_of = [&](std::string_view owner) {
    return DnsRecord(kAddressRecord, address, name(owner));
  };
  const auto alias = [&](std::string_view owner, std::string_view target) {
    return DnsRecord(kAliasRecord, name(target), name(owner));
  };
  const Bytes other = DnsRecord(kAddressRecord, elsewhere, name("x.c"));
  // Aliases from "a-b.c" to "n1.c", and on to "n`length`.c", in order.
  const auto chain = [&](size_t length) {
    std::vector<Bytes> records = {alias("a-b.c", "n1.c")};
    for (size_t link = 1; link < length; ++link)
      records.push_back(alias(std::format("n{}.c", link), std::format("n{}.c", link + 1)));
    records.push_back(address_of(std::format("n{}.c", length)));
    return records;
  };
  const auto with = [](std::vector<Bytes> records, const Bytes& record) {
    records.push_back(record);
    return records;
  };

  const struct {
    const char* name;
    std::vector<Bytes> answers;
  } found[] = {
      {"another name's address first", {other, DnsRecord(kAddressRecord, address)}},
      {"in full labels after another name's", {other, address_of("a-b.c")}},
      {"in capitals", {other, address_of("A-B.C")}},
      {"in capitals and a pointer",
       {other, DnsRecord(kAddressRecord, address, Bytes{3, 'A', '-', 'B', 0xC0, kLabelC})}},
      {"an alias's", {alias("a-b.c", "x.d"), other, address_of("x.d")}},
      {"an alias's, first", {address_of("x.d"), other, alias("a-b.c", "x.d")}},
      {"an alias in capitals", {other, alias("A-b.C", "X.d"), address_of("x.D")}},
      {"an alias that points into the question",
       {other, DnsRecord(kAliasRecord, Bytes{1, 'y', 0xC0, kLabelC}), address_of("y.c")}},
      {"a chain in order", with(chain(3), other)},
      {"a chain out of order",
       {address_of("n3.c"), other, alias("n2.c", "n3.c"), alias("a-b.c", "n1.c"), alias("n1.c", "n2.c")}},
      {"a chain of eight", with(chain(8), other)},
  };
  for (const auto& [case_name, answers] : found) {
    const Bytes reply = DnsReply(query, answers);
    EXPECT_EQ(ParseDnsAnswer(query, reply).value_or({}), address) << case_name;
    // A reply cut short has fewer records, and never the address of another name.
    for (size_t size = 0; size < reply.size(); ++size) {
      const Result<Ipv4Address> cut = ParseDnsAnswer(query, Bytes(reply.begin(), reply.begin() + size));
      if (cut && *cut != address) {
        ADD_FAILURE() << case_name << ", cut after " << size << " bytes";
        break;
      }
    }
  }

  const struct {
    const char* name;
    std::vector<Bytes> answers;
  } refused[] = {
      {"another name's address alone", {other}},
      {"the same letters in other labels", {other, address_of("a-bc"), address_of("a.-b.c")}},
      {"a label more or less", {other, address_of("x.a-b.c"), address_of("a-b.c.x"), address_of("a-b")}},
      // '\r' is '-' with the bit 0x20 cleared, which only letters ignore.
      {"a character that is not a letter in another case", {other, address_of("a\rb.c")}},
      {"an alias to a name without an address", {alias("a-b.c", "y.c"), other}},
      {"an alias of another name", {alias("x.c", "y.c"), address_of("y.c")}},
      {"an alias with more after its name", {DnsRecord(kAliasRecord, Bytes{1, 'y', 0, 0}), address_of("y")}},
      {"an alias to itself", {alias("a-b.c", "A-B.c"), other}},
      {"a loop of aliases", {alias("a-b.c", "x.c"), alias("x.c", "a-b.c")}},
      {"a chain of nine", with(chain(9), other)},
  };
  for (const auto& [case_name, answers] : refused) {
    DebugTexts.clear();
    EXPECT_EQ(ParseDnsAnswer(query, DnsReply(query, answers)).status(), Status::kNotFound) << case_name;
    EXPECT_TRUE(DebugTexts.contains("no IP answer!") || DebugTexts.contains("CNAME chain too long!"))
        << case_name;
  }
}

TEST_F(NetMessages, IndexGivesTheHighestVersionWithItsOwnPath) {
  const auto entry = [](const std::string& version, const std::string& path) {
    return "<version>\t" + version + "\r\n<release-date> 22/06/2018\r\n<path> " + path;
  };
  std::string twenty;
  for (int i = 0; i < 20; ++i) twenty += entry("1", "/old.zip\n");
  const struct {
    std::string index;
    uint32_t version;
    std::string path;
  } cases[] = {
      {entry("4101", "\\MB\\FW.zip\r\n") + entry("4024", "\\MB\\OLD.zip\r\n"), 4101, "/MB/FW.zip"},
      {entry("7", "/a.zip\n") + entry("7", "/b/FW.zip"), 7, "/b/FW.zip"},
      {entry("7", "/a.zip\n") + "<version>8\n", 8, "/"},
      {entry("99999999999999999999", "none\r\n"), UINT32_MAX, "/"},
      {twenty + entry("2", "/new.zip"), 1, "/old.zip"},
  };
  for (const auto& [index, version, path] : cases) {
    const IdxRecord newest = AnalyzeIdx(index).value_or(IdxRecord{});
    EXPECT_EQ(newest.version, version) << index;
    EXPECT_EQ(newest.DownloadPath(), path) << index;
  }
  const IdxRecord first = *AnalyzeIdx(cases[0].index);
  EXPECT_EQ(std::tuple(first.day, first.month, first.year), std::tuple(22, 6, 18));
  EXPECT_FALSE(AnalyzeIdx("<html></html>"));
}

TEST_F(NetMessages, ZipHeaderIsNotBelieved) {
  const Bytes image(300'000, 7);
  const std::string archive = ZipArchive("FW.CAP", image);
  const Result<NamedFile> file = UnzipRom(ElementBytes(archive));
  ASSERT_TRUE(file);
  EXPECT_EQ(file->name, u"FW.CAP");
  EXPECT_TRUE(std::ranges::equal(file->contents, image));

  const struct {
    const char* field;
    size_t offset;
    char value;
    Status status;
  } lies[] = {
      {"method", 8, 0, Status::kUnsupported},
      {"checksum", 14, 1, Status::kCrcError},
      {"larger packed size", 21, 1, Status::kInvalidParameter},
      {"smaller size", 24, 1, Status::kCrcError},
      {"huge size", 25, 127, Status::kInvalidParameter},
      {"no name", 26, 0, Status::kInvalidParameter},
      {"long name", 27, 1, Status::kInvalidParameter},
      {"block type", 36, 7, Status::kCrcError},
  };
  for (const auto& lie : lies) {
    std::string changed = archive;
    changed[lie.offset] = lie.value;
    EXPECT_EQ(UnzipRom(ElementBytes(changed)).status(), lie.status) << lie.field;
  }
}

TEST_F(NetMessages, EntryNameCannotChooseAFolderOrAProgram) {
  EXPECT_EQ(UsbCopyName(u"EFI/BOOT\\fw.cap"), u"\\fw.cap");
  for (const auto* name : {u"EFI\\BOOT\\BOOTX64.EFI", u"shell.efi", u"A.CAP/", u"CAP"})
    EXPECT_FALSE(UsbCopyName(name));
}

TEST_F(NetMessages, DottedAddresses) {
  EXPECT_EQ(ParseIpv4Text(u" \t10.0.255.1 x"), (Ipv4Address{10, 0, 255, 1}));
  for (const auto* text : {u"", u"1.2.3", u"1.2.3.4.5", u"1.2.3.256", u"1..3.4", u"1.2.3.4x", u"1.2.3.-4"})
    EXPECT_FALSE(ParseIpv4Text(text));
}

}  // namespace
}  // namespace foyer::sim
