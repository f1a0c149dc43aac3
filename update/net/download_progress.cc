#include "update/net/download_progress.h"

#include <chrono>

#include "engine/forms/hii_strings.h"
#include "platform/support/protocol.h"
#include "strings/update.h"

namespace foyer {
namespace {

constexpr std::chrono::milliseconds kPeriod{100};

}  // namespace

DownloadProgressBox::DownloadProgressBox(ZevoDownloadProtocol& download) : download_(download) {
  Show(ProgressAction::kCreate);
  timer_ = Event::OnSignal([this] { DownloadProgressNotify(); }).value_or({});
  if (timer_) IgnoreStatus(timer_.SetPeriodic(kPeriod));
}

DownloadProgressBox::~DownloadProgressBox() {
  timer_.Close();
  Show(ProgressAction::kClose);
}

void DownloadProgressBox::DownloadProgressNotify() {
  if (!download_.GetProgress) return;
  uint64_t expected = 0, received = 0;
  if (Failed(download_.GetProgress(&download_, &expected, &received)) || expected == 0) return;
  const size_t percent = received * 100 / expected;
  if (std::exchange(percent_, percent) != percent) Show(ProgressAction::kUpdate);
}

void DownloadProgressBox::Show(ProgressAction action) {
  if (const auto* post = LocateProtocol<PostManagerProtocol>()) {
    IgnoreStatus(post->ShowProgressBox(action, EngineText(str::kNetworkProgressTitle).c_str(),
                                       EngineText(str::kDownloadingFile).c_str(), nullptr, percent_, &box_,
                                       &key_));
  }
}

}  // namespace foyer
