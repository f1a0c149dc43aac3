// The request that we send, and the header of its response.
#pragma once

#include <optional>
#include <string>

#include "platform/support/bytes.h"
#include "platform/support/result.h"

namespace foyer {

// Whatever goes wrong at the level of HTTP.
inline constexpr Status kHttpFailure{~uint64_t{0}};

inline constexpr size_t kMaxHttpPathSize = 127;
// With its blank line. A longer one is a bad answer.
inline constexpr size_t kMaxHttpHeaderSize = 16 * 1024;

// kInvalidParameter for a path that is empty or too long.
Result<std::string> BuildHttpRequest(std::string_view host, std::string_view path);

// 0 without a status line.
uint32_t GetResponseCode(std::string_view response);

struct HttpResponseStart {
  size_t content_length;
  ByteSpan body;                   // What followed the header, up to the content length.
  bool closes_connection = false;  // The server has said "Connection: close".
};

// The size of the header with its blank line, once the bytes received so far hold all of it. The first
// `searched` of them are known not to hold its end.
std::optional<size_t> FindHttpHeaderEnd(ByteSpan received, size_t searched = 0);

// kHttpFailure unless the bytes hold the whole header, with status 200 and a Content-Length.
Result<HttpResponseStart> ParseHttpResponse(ByteSpan received);

}  // namespace foyer
