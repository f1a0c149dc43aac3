#include "update/net/download_progress.h"

#include "platform/support/protocol.h"

namespace foyer {
namespace {

constexpr std::chrono::milliseconds kPeriod{100};

}  // namespace

DownloadProgressBox::DownloadProgressBox(const HttpSession& session) : session_(session) {
  Show(ProgressAction::kCreate);
  timer_ = Event::OnSignal([this] { DownloadProgressNotify(); }).value_or({});
  if (timer_) timer_.SetPeriodic(kPeriod);
}

DownloadProgressBox::~DownloadProgressBox() {
  timer_.Close();
  Show(ProgressAction::kClose);
}

void DownloadProgressBox::DownloadProgressNotify() {
  const DownloadProgress progress = session_.GetDownloadProgress();
  if (progress.expected == 0) return;
  const size_t percent = progress.received * 100 / progress.expected;
  if (std::exchange(percent_, percent) != percent) Show(ProgressAction::kUpdate);
}

void DownloadProgressBox::Show(ProgressAction action) {
  if (const auto* post = LocateProtocol<PostManagerProtocol>()) {
    post->ShowProgressBox(action, u"ZEVO Network", u"Downloading file from the internet...", nullptr,
                          percent_, &box_, &key_);
  }
}

}  // namespace foyer
