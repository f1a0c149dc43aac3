#include "engine/forms/parser/package_changes.h"

#include "engine/forms/browser/driver_call.h"
#include "engine/forms/browser/refresh_events.h"
#include "engine/forms/hii_protocols.h"
#include "engine/forms/parser/dynamic_pages.h"
#include "engine/forms/parser/form_handles.h"
#include "engine/textui/setup/setup_application.h"
#include "platform/support/event.h"

namespace foyer {
namespace {

using uefi::PackageNotifyType;

// All that happened to one handle since the last drain. An update arrives as a removal and an addition.
struct PackageChange {
  HiiHandle handle;
  bool published = false;  // It is a new package list, even if an earlier one had the same handle.
  bool withdrawn = false;  // The last word was a removal.
};

std::vector<PackageChange> PackageNotifyQueue;
std::vector<Handle> registrations;

// Runs inside other drivers' calls and may interrupt a drain, so it touches nothing but the queue.
Status EFIAPI OnPackageNotify(uefi::PackageType, const Guid*, const uefi::PackageHeader*, HiiHandle handle,
                              PackageNotifyType type) {
  const ScopedTpl alone(uefi::Tpl::kNotify);
  const auto queued = std::ranges::find(PackageNotifyQueue, handle, &PackageChange::handle);
  PackageChange& change =
      queued != PackageNotifyQueue.end() ? *queued : PackageNotifyQueue.emplace_back(handle);
  change.published |= type == PackageNotifyType::kNew;
  change.withdrawn = type == PackageNotifyType::kRemove;
  return Status::kSuccess;
}

std::vector<PackageChange> TakeQueue() {
  if (PackageNotifyQueue.empty()) return {};
  const ScopedTpl alone(uefi::Tpl::kNotify);
  return std::exchange(PackageNotifyQueue, {});
}

// False for a handle that is none of our business.
bool Apply(const PackageChange& change) {
  const bool known = FindHandleRecord(change.handle);
  if (!known && (change.withdrawn || !change.published)) return false;
  if (known && (change.withdrawn || change.published)) RemoveHandlePages(change.handle);
  if (!change.withdrawn) ReparseHandle(change.handle);
  return true;
}

}  // namespace

void ApplyPackageNotifications() {
  // The text-mode setup drains between its own actions, and leaves what comes inside a driver's call for
  // later.
  if (InDriverCall && CurrentApplication) return;
  // What drivers change while this batch is applied waits for the next, so that none can keep the drain busy.
  bool changed = false;
  for (const PackageChange& change : TakeQueue()) changed |= Apply(change);
  if (changed) FinishPageChanges();
  RefreshMarkedControls();
}

Status WatchFormPackages() {
  TRY(LocateHiiProtocols());
  for (const auto type : {PackageNotifyType::kNew, PackageNotifyType::kRemove, PackageNotifyType::kAdd}) {
    Handle registration = nullptr;
    TRY(HiiDatabaseProtocol->RegisterPackageNotify(HiiDatabaseProtocol, uefi::PackageType::kForms, nullptr,
                                                   OnPackageNotify, type, &registration));
    registrations.push_back(registration);
  }
  return Status::kSuccess;
}

void StopWatchingFormPackages() {
  for (const Handle registration : std::exchange(registrations, {})) {
    IgnoreStatus(HiiDatabaseProtocol->UnregisterPackageNotify(HiiDatabaseProtocol, registration));
  }
  PackageNotifyQueue.clear();
}

}  // namespace foyer
