#include "update/net/client/http_session.h"

#include "update/flash/flash_hand_off.h"
#include "update/net/client/text_scan.h"
#include "update/net/client/usb_copy.h"
#include "update/net/client/zip_archive.h"

namespace foyer {
namespace {

constexpr uint16_t kHttpPort = 80;
constexpr size_t kReceiveChunkSize = 4096;
// A body takes as long as it keeps moving: less than this in a period is a stall, far below any real link.
constexpr size_t kLeastProgress = 1024;
constexpr std::chrono::seconds kStallPeriod{30};
constexpr char16_t kArchiveCopyName[] = u"\\Download.zip";

Result<ByteSpan> AsHttpResult(Result<ByteSpan> chunk) {
  const Status status = chunk.status();
  if (chunk || status == Status::kTimeout || status == Status::kConnectionFin) return chunk;
  DebugPrint(u"HTTP Receive Fail: %r\n", status);
  return kHttpFailure;
}

}  // namespace

Status HttpSession::HTTPConnect() {
  DebugPrint(u"HTTP Connect\n");
  connection_used_ = false;
  server_closes_ = false;
  return tcp_.OpenTcpSession(adapter_, link_, server_, kHttpPort);
}

Status HttpSession::ReconnectIfClosed() {
  if (!connection_used_ || (!server_closes_ && tcp_.CanCarryRequest())) return Status::kSuccess;
  DebugPrint(u"HTTP server has closed the connection\n");
  // Our end goes too, in agreement with the server; whatever the close gives, the new connection is made.
  const Status closed = tcp_.CloseTcpSession();
  if (Failed(closed)) DebugPrint(u"HTTP Close Status = %r\n", closed);
  return HTTPConnect();
}

// Gives the first chunk of the response.
Result<ByteSpan> HttpSession::Request(const std::string& request, Deadline& header_due) {
  connection_used_ = true;
  DebugPrint(u"TransferData = %a\n", request);
  TRY(header_due.Restart(Tcp4pack::kWaitLimit));
  TRY(Logged(u"HttpTransmit Status = %r\n", tcp_.Transmit(ElementBytes(request))));
  return tcp_.Receive(MutableByteSpan(header_).first(kReceiveChunkSize), header_due);
}

Result<ByteSpan> HttpSession::ReceiveChunk(MutableByteSpan room, Deadline& deadline) {
  return AsHttpResult(tcp_.Receive(room.first(std::min(room.size(), kReceiveChunkSize)), deadline));
}

Result<PoolBuffer> HttpSession::HttpGet(std::string_view path) {
  const std::string request = TRY(BuildHttpRequest(host_, path));
  TRY(ReconnectIfClosed());
  Result<PoolBuffer> body = Exchange(request);
  // What the server still has to send of a failed answer would be taken for the next one, and it would go
  // on sending to a connection that we have forgotten.
  if (!body) tcp_.AbortTcpSession();
  return body;
}

Result<PoolBuffer> HttpSession::Exchange(const std::string& request) {
  const bool kept_connection = connection_used_;
  Deadline header_due = TRY(Deadline::In(Tcp4pack::kWaitLimit));
  Result<ByteSpan> first_chunk = Request(request, header_due);
  // The server may have hung up while the user was deciding.
  if (!first_chunk && first_chunk.status() != Status::kTimeout && kept_connection) {
    TRY(HTTPConnect());
    first_chunk = Request(request, header_due);
  }

  Result<PoolBuffer> body = ReceiveFile(TRY(AsHttpResult(first_chunk)), header_due);
  DebugPrint(u"ReceiveFile fin, Status = %r\n", body.status());
  expected_ = 0;
  received_ = 0;
  return body;
}

Result<PoolBuffer> HttpSession::ReceiveFile(ByteSpan first_chunk, Deadline& header_due) {
  const HttpResponseStart start = TRY(ParseHttpResponse(TRY(ReceiveHeader(first_chunk.size(), header_due))));
  server_closes_ = start.closes_connection;
  PoolBuffer body = TRY(PoolAlloc(start.content_length));
  std::ranges::copy(start.body, body.begin());
  received_ = start.body.size();
  expected_ = body.size();
  // Each period of the body begins once the one before has moved enough.
  Deadline stalled = TRY(Deadline::In(kStallPeriod));
  size_t moved = 0;
  while (received_ < body.size()) {
    const Result<ByteSpan> chunk = ReceiveChunk(MutableByteSpan(body).subspan(received_), stalled);
    if (chunk.status() == Status::kTimeout) DebugPrint(u"HTTP body stalled at %d\n", received_);
    received_ = received_ + TRY(chunk).size();
    moved += chunk->size();
    if (moved >= kLeastProgress) {
      moved = 0;
      TRY(stalled.Restart(kStallPeriod));
    }
  }
  return body;
}

// TCP is a stream: the header may come in any number of segments, the first of which has been received. A
// server that sends them slowly does not hold the client past the deadline.
Result<ByteSpan> HttpSession::ReceiveHeader(size_t received, Deadline& header_due) {
  HttpHeaderScan scan;
  while (!scan.FindEnd(ByteSpan(header_).first(received))) {
    if (received == header_.size()) {
      DebugPrint(u"HTTP header too long\n");
      return kHttpFailure;
    }
    const Result<ByteSpan> chunk = ReceiveChunk(MutableByteSpan(header_).subspan(received), header_due);
    if (chunk.status() == Status::kTimeout) DebugPrint(u"HTTP header not in time\n");
    received += TRY(chunk).size();
  }
  return ByteSpan(header_).first(received);
}

Result<std::optional<IdxRecord>> HttpSession::GET_Idx(std::string_view path) {
  const PoolBuffer index = TRY(Logged(u"GET_Idx Status = %r\n", HttpGet(path)));
  DebugPrint(u"contentBufferSize = %d\n", index.size());
  return AnalyzeIdx(AsText(index));
}

Result<PoolBuffer> HttpSession::Download_File(std::string_view path, DownloadOptions options) {
  DebugPrint(u"Download_File\n");
  PoolBuffer download = TRY(Logged(u"HTTP_RecieveFile Fail\n", HttpGet(path)));
  DebugPrint(u"HTTPptr->zipRomSize = %d\n", download.size());
  std::optional<std::u16string> copy_name = kArchiveCopyName;
  if (options.unzip) {
    NamedFile entry = TRY(Logged(u"File Unzip fail, Status = %r\n", UnzipRom(download)));
    download = std::move(entry.contents);
    copy_name = UsbCopyName(entry.name);
    // A copy takes the place of the one on the stick, which may be flashed later: only an update that the
    // flash would take.
    if (options.copy_to_usb && copy_name &&
        Failed(Logged(u"Image not copied: %r\n", CheckUpdate(download).status())))
      copy_name.reset();
  }
  if (options.copy_to_usb && copy_name) IgnoreStatus(CopyFileToUSB(*copy_name, download));
  return download;
}

}  // namespace foyer
