#include "update/net/client/http_message.h"

#include "platform/support/report.h"
#include "update/net/client/text_scan.h"

namespace foyer {
namespace {

constexpr uint32_t kOk = 200;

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

Result<HttpResponseStart> ParseHttpResponse(ByteSpan first_chunk) {
  std::string_view body = AsText(first_chunk);
  if (!SkipPast(body, "\r\n\r\n")) return kHttpFailure;
  std::string_view header = AsText(first_chunk.first(first_chunk.size() - body.size()));

  const uint32_t code = GetResponseCode(header);
  DebugPrint(u"GetResponseCode 2 code = %d\n", code);
  if (code != kOk || !SkipPast(header, "Content-Length:")) return kHttpFailure;
  const size_t content_length = DecimalValue(header);
  DebugPrint(u"MediaDataSize = %d\n", content_length);
  return HttpResponseStart{.content_length = content_length,
                           .body = ElementBytes(body.substr(0, content_length))};
}

}  // namespace foyer
