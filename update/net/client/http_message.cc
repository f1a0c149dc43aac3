#include "update/net/client/http_message.h"

#include "platform/support/report.h"
#include "update/net/client/text_scan.h"

namespace foyer {
namespace {

constexpr uint32_t kOk = 200;
constexpr std::string_view kHeaderEnd = "\r\n\r\n";

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  return text.size() == word.size() && StartsWithIgnoringCase(text, word);
}

// Names and options of header fields are case-insensitive, and one Connection field may list several.
bool SaysConnectionClose(std::string_view header) {
  for (std::string_view line : Split(header, '\n')) {
    const size_t colon = line.find(':');
    if (colon == line.npos || !EqualsIgnoringCase(Trimmed(line.substr(0, colon)), "Connection")) continue;
    for (const std::string_view option : Split(Trimmed(line.substr(colon + 1)), ',')) {
      if (EqualsIgnoringCase(Trimmed(option), "close")) return true;
    }
  }
  return false;
}

}  // namespace

Result<std::string> BuildHttpRequest(std::string_view host, std::string_view path) {
  if (path.empty() || path.size() > kMaxHttpPathSize) return Status::kInvalidParameter;
  return Narrow(
      WideFormat(u"GET %a HTTP/1.1\r\n"
                 u"Accept: */*\r\n"
                 u"Accept-Encoding: gzip, deflate\r\n"
                 u"Host: %a\r\n"
                 u"Connection: Keep-Alive\r\n"
                 u"\r\n",
                 path, host));
}

uint32_t GetResponseCode(std::string_view response) {
  constexpr size_t kVersionSize = sizeof("1.1 ") - 1;
  constexpr size_t kCodeSize = 3;
  if (!SkipPast(response, "HTTP/") || response.size() < kVersionSize) return 0;
  return DecimalValue(response.substr(kVersionSize, kCodeSize));
}

std::optional<size_t> FindHttpHeaderEnd(ByteSpan received, size_t searched) {
  // The end may have begun in the bytes already searched.
  const size_t from = searched - std::min(searched, kHeaderEnd.size() - 1);
  const size_t found = AsText(received).find(kHeaderEnd, from);
  if (found == std::string_view::npos) return std::nullopt;
  return found + kHeaderEnd.size();
}

Result<HttpResponseStart> ParseHttpResponse(ByteSpan received) {
  const std::optional<size_t> header_size = FindHttpHeaderEnd(received);
  if (!header_size) return kHttpFailure;
  std::string_view header = AsText(received.first(*header_size));
  const std::string_view body = AsText(received.subspan(*header_size));

  const bool closes_connection = SaysConnectionClose(header);
  const uint32_t code = GetResponseCode(header);
  DebugPrint(u"GetResponseCode 2 code = %d\n", code);
  if (code != kOk || !SkipPast(header, "Content-Length:")) return kHttpFailure;
  const size_t content_length = DecimalValue(header);
  DebugPrint(u"MediaDataSize = %d\n", content_length);
  return HttpResponseStart{.content_length = content_length,
                           .body = ElementBytes(body.substr(0, content_length)),
                           .closes_connection = closes_connection};
}

}  // namespace foyer
