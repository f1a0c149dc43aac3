// The progress box of a download.
#pragma once

#include "platform/protocols/post_manager.h"
#include "platform/support/event.h"
#include "update/net/client_protocols.h"

namespace foyer {

// Is shown for as long as it exists. A timer keeps it up to date, since the download does not return
// meanwhile.
class DownloadProgressBox {
 public:
  explicit DownloadProgressBox(ZevoDownloadProtocol& download);
  ~DownloadProgressBox();
  DownloadProgressBox(const DownloadProgressBox&) = delete;
  DownloadProgressBox& operator=(const DownloadProgressBox&) = delete;

 private:
  void DownloadProgressNotify();
  void Show(ProgressAction action);

  ZevoDownloadProtocol& download_;
  size_t percent_ = 0;
  void* box_ = nullptr;
  HotKey key_{};
  Event timer_;
};

}  // namespace foyer
