// Fetches the index and the archive from the update server, over one kept connection.
#pragma once

#include "platform/support/pool.h"
#include "update/net/client/http_message.h"
#include "update/net/client/update_index.h"
#include "update/net/transport/tcp_session.h"

namespace foyer {

// Both are 0 outside a transfer.
struct DownloadProgress {
  size_t expected = 0;
  size_t received = 0;
};

struct DownloadOptions {
  bool unzip = false;
  bool copy_to_usb = false;  // A failed copy does not fail the download.
};

class HttpSession {
 public:
  HttpSession(Handle adapter, const IpLink& link, const Ipv4Address& server, std::string_view host)
      : adapter_(adapter), link_(link), server_(server), host_(host) {}

  Status HTTPConnect();
  Status HttpDisconnect() { return tcp_.CloseTcpSession(); }

  // The index's newest entry.
  Result<std::optional<IdxRecord>> GET_Idx(std::string_view path);
  Result<PoolBuffer> Download_File(std::string_view path, DownloadOptions options);

  // For a timer's notify function, while one of the two above runs.
  DownloadProgress GetDownloadProgress() const { return {expected_, received_}; }

 private:
  // A failed one leaves no connection behind.
  Result<PoolBuffer> HttpGet(std::string_view path);
  // A request on a connection that the server has closed would only get a reset.
  Status ReconnectIfClosed();
  Result<PoolBuffer> Exchange(const std::string& request);
  // The whole header of the response is due by `header_due`, which starts anew with the request.
  Result<ByteSpan> Request(const std::string& request, Deadline& header_due);
  Result<PoolBuffer> ReceiveFile(ByteSpan first_chunk, Deadline& header_due);
  Result<ByteSpan> ReceiveHeader(size_t received, Deadline& header_due);
  Result<ByteSpan> ReceiveChunk(MutableByteSpan room, Deadline& deadline);

  const Handle adapter_;
  const IpLink link_;
  const Ipv4Address server_;
  const std::string host_;

  Tcp4pack tcp_;
  bool connection_used_ = false;
  bool server_closes_ = false;  // The last response said that the server ends the connection.
  std::array<uint8_t, kMaxHttpHeaderSize> header_;  // And whatever of the body came with it.
  volatile size_t expected_ = 0;
  volatile size_t received_ = 0;
};

}  // namespace foyer
