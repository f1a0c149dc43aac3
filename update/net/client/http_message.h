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
// With its blank line and any interim answers before it. A longer one is a bad answer.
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

// Finds the end of the final answer's header in bytes that arrive a piece at a time. Interim answers
// (status 1xx, a header without a body) may come first, and are passed over.
class HttpHeaderScan {
 public:
  // The size of the interim answers and of the final header with its blank line, once the bytes received
  // so far hold all of it. Each call is given the bytes of the one before and those that came since.
  std::optional<size_t> FindEnd(ByteSpan received);
  // Where the answer that is searched, or was found, begins.
  size_t answer_start() const { return answer_start_; }

 private:
  size_t answer_start_ = 0;
  size_t searched_ = 0;  // None of these holds the end of the answer at answer_start_.
};

// kHttpFailure unless the bytes hold the whole header, with status 200, one length and a body that is
// sent as it is (without a transfer or content coding, which we cannot undo).
Result<HttpResponseStart> ParseHttpResponse(ByteSpan received);

}  // namespace foyer
