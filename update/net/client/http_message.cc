#include "update/net/client/http_message.h"

#include <algorithm>
#include <ranges>
#include <vector>

#include "platform/support/report.h"
#include "update/net/client/text_scan.h"

namespace foyer {
namespace {

constexpr uint32_t kOk = 200;
constexpr std::string_view kHeaderEnd = "\r\n\r\n";

// The blanks that may stand around a field's value and an element of a list, and the carriage return of
// the line.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

bool EqualsIgnoringCase(std::string_view text, std::string_view word) {
  return text.size() == word.size() && StartsWithIgnoringCase(text, word);
}

// The header is read as lines, the first of which is the status line. A field's name is all that stands
// before its colon, and is compared whole and without regard to case. Gives the elements of the
// comma-separated values of every field of this name, in order, less the empty ones.
std::vector<std::string_view> FieldElements(std::string_view header, std::string_view name) {
  std::vector<std::string_view> elements;
  for (const std::string_view line : Split(header, '\n') | std::views::drop(1)) {
    const size_t colon = line.find(':');
    if (colon == line.npos || !EqualsIgnoringCase(line.substr(0, colon), name)) continue;
    for (const std::string_view element : Split(line.substr(colon + 1), ',')) {
      if (!Trimmed(element).empty()) elements.push_back(Trimmed(element));
    }
  }
  return elements;
}

bool HasElement(std::string_view header, std::string_view name, std::string_view element) {
  return std::ranges::any_of(FieldElements(header, name),
                             [&](std::string_view listed) { return EqualsIgnoringCase(listed, element); });
}

// Digits only, and no more than a size holds.
std::optional<size_t> WholeDecimal(std::string_view text) {
  if (text.empty()) return std::nullopt;
  size_t value = 0;
  for (const char digit : text) {
    if (!IsDigit(digit) || __builtin_mul_overflow(value, 10, &value) ||
        __builtin_add_overflow(value, digit - '0', &value))
      return std::nullopt;
  }
  return value;
}

// Absent, or unclear: a length that is not a number, or two lengths that differ, leave no way to tell
// where the body ends.
std::optional<size_t> ContentLength(std::string_view header) {
  std::optional<size_t> length;
  for (const std::string_view element : FieldElements(header, "Content-Length")) {
    const std::optional<size_t> value = WholeDecimal(element);
    if (!value || (length && *length != *value)) return std::nullopt;
    length = value;
  }
  return length;
}

// A transfer coding frames the body by itself, in place of the length; a content coding other than
// identity would have to be undone before the body could be used. We can do neither.
bool BodyIsSentAsItIs(std::string_view header) {
  const std::vector<std::string_view> content_codings = FieldElements(header, "Content-Encoding");
  return FieldElements(header, "Transfer-Encoding").empty() &&
         std::ranges::all_of(content_codings,
                             [](std::string_view coding) { return EqualsIgnoringCase(coding, "identity"); });
}

bool IsInterim(std::string_view answer) { return GetResponseCode(answer) / 100 == 1; }

}  // namespace

Result<std::string> BuildHttpRequest(std::string_view host, std::string_view path) {
  if (path.empty() || path.size() > kMaxHttpPathSize) return Status::kInvalidParameter;
  // The body is used as it comes, so the server is asked to send it so.
  return Narrow(
      WideFormat(u"GET %a HTTP/1.1\r\n"
                 u"Accept: */*\r\n"
                 u"Accept-Encoding: identity\r\n"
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

std::optional<size_t> HttpHeaderScan::FindEnd(ByteSpan received) {
  const std::string_view text = AsText(received);
  while (true) {
    // The end may have begun in the bytes already searched.
    const size_t from = std::max(answer_start_, searched_ - std::min(searched_, kHeaderEnd.size() - 1));
    const size_t found = text.find(kHeaderEnd, from);
    if (found == text.npos) {
      searched_ = text.size();
      return std::nullopt;
    }
    const size_t end = found + kHeaderEnd.size();
    if (!IsInterim(text.substr(answer_start_, end - answer_start_))) return end;
    answer_start_ = end;
  }
}

Result<HttpResponseStart> ParseHttpResponse(ByteSpan received) {
  HttpHeaderScan scan;
  const std::optional<size_t> header_end = scan.FindEnd(received);
  if (!header_end) return kHttpFailure;
  const std::string_view text = AsText(received);
  const std::string_view header = text.substr(scan.answer_start(), *header_end - scan.answer_start());
  const std::string_view body = text.substr(*header_end);

  if (scan.answer_start() > 0)
    DebugPrint(u"HTTP interim answers passed over: %d bytes\n", scan.answer_start());
  const uint32_t code = GetResponseCode(header);
  DebugPrint(u"GetResponseCode 2 code = %d\n", code);
  if (code != kOk) return kHttpFailure;
  if (!BodyIsSentAsItIs(header)) {
    DebugPrint(u"HTTP body sent with a coding\n");
    return kHttpFailure;
  }
  const std::optional<size_t> content_length = ContentLength(header);
  if (!content_length) {
    DebugPrint(u"HTTP Content-Length missing or unclear\n");
    return kHttpFailure;
  }
  DebugPrint(u"MediaDataSize = %d\n", *content_length);
  return HttpResponseStart{.content_length = *content_length,
                           .body = ElementBytes(body.substr(0, *content_length)),
                           .closes_connection = HasElement(header, "Connection", "close")};
}

}  // namespace foyer
