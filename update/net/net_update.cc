#include "update/net/net_update.h"

#include "engine/forms/hii_strings.h"
#include "frontend/bridge/update_calls.h"
#include "frontend/dialogs/dialog_frame.h"
#include "platform/support/firmware_identity.h"
#include "platform/support/text.h"
#include "strings/update.h"
#include "toolkit/runtime/application.h"
#include "update/flash/storage_page.h"
#include "update/flash/update_offer.h"
#include "update/net/connection_panels.h"
#include "update/net/download_progress.h"
#include "update/net/update_server.h"

namespace foyer {
namespace {

// Stays up after a fetch that succeeded, also between visits to setup.
std::unique_ptr<NetConnection> connection;

void ShowNetMessage(uefi::StringId title, uefi::StringId text) {
  ShowPageNode(Dialog({.title = title, .text = text, .buttons = {OkButton(ReturnToMainPage)}}));
}

// The network calls do not return until they are done, and nothing is drawn meanwhile.
void ShowWhileBusy(uefi::StringId title, uefi::StringId text) {
  ShowPageNode(Dialog({.title = title, .text = text}));
  DrawOneFrame();
}

// Tells the peers, which would otherwise keep the session for a client that has gone.
void NetDisconnect() {
  connection.reset();
  SetInternetOnline(false);
}

void NetTeardown() {
  NetDisconnect();
  ShowNetMessage(str::kServerFileNotFound, str::kServerConnectionFailed);
}

Result<PoolBuffer> DownloadImage(const std::string& path) {
  ShowWhileBusy(str::kDownloadNote, str::kDownloading);
  ZevoDownloadProtocol* download = connection->protocols->download;
  const DownloadProgressBox progress(*download);
  void* image = nullptr;
  size_t size = 0;
  TRY(download->DownloadFile(download, path.c_str(), /*unzip=*/1, /*copy_to_usb=*/1, &image, &size));
  return PoolBuffer(image, size);
}

void NetDownloadAndFlash(const std::string& path) {
  const Result<PoolBuffer> image = DownloadImage(path);
  if (!image) return NetTeardown();
  // The flash ends in a reset, and the image needs the network no more.
  NetDisconnect();
  ReturnToMainPage();
  OfferUpdate(*image, EngineText(str::kDownloadSucceeded));
}

void OfferDownload(const IdxRecord& newest) {
  ShowPageNode(Dialog({
      .title = str::kDownloadNote,
      .text = str::kLatestBiosFile,
      .body = {Label(Widen(newest.file_name), theme::Label(theme::kHeadingSize)), Label(str::kAskDownload)},
      .buttons = {OkButton([path = newest.DownloadPath()] { NetDownloadAndFlash(path); }), CancelButton()},
  }));
}

int64_t RunningVersion() {
  const FirmwareIdentity running = RunningFirmware();
  std::u16string_view version = running.version;
  return WideTextToInt(version);
}

void NetFetchIndex() {
  ZevoHttpProtocol* http = connection->protocols->http;
  const IdxRecord* newest = nullptr;
  const std::string path = ChooseUpdateServer().index_path;
  // An index without a single entry comes from a server that is broken, and tells nothing about updates.
  if (Failed(http->GetIdx(http, connection->session, path.c_str(), &newest)) || !newest) return NetTeardown();
  SetInternetOnline(true);
  if (newest->version <= RunningVersion()) return ShowNetMessage(str::kUpToDateTitle, str::kAlreadyUpToDate);
  if (newest->file_name.empty() || newest->DownloadPath().size() > kMaxHttpPathSize) return NetTeardown();
  OfferDownload(*newest);
}

void ConnectAndFetchIndex(const ConnectionConfig& config) {
  ShowWhileBusy(str::kNetworkConnection, str::kConnecting);
  connection = NetConnect(config, ChooseUpdateServer().host).value_or(nullptr);
  if (!connection) return ShowNetMessage(str::kConnectionFailed, str::kCheckNetworkConnection);
  NetFetchIndex();
}

}  // namespace

void EndNetConnection() {
  if (connection) NetDisconnect();
}

void EnterNetUpdate() {
  if (!EnsureNetworkStack()) return;
  if (!connection) return AskForConnection(ConnectAndFetchIndex);
  ShowWhileBusy(str::kNetworkConnection, str::kConnecting);
  NetFetchIndex();
}

}  // namespace foyer
