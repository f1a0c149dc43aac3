// Calls the drivers that own interactive controls, and does what they ask for.
//
// A user's edit is: SnapshotOldValue, write the new value into the live cache, CallControlCallback with
// kChanging. The tables do not change during a callback; a driver's new forms wait for the next drain.
#pragma once

#include "engine/data/setup_tables.h"

namespace foyer {

enum class ControlEvent : uint16_t {
  kChanging = 1,  // Followed by "changed" when the driver accepts.
  kRetrieve = 2,
  kFormOpen = 3,
  kFormClose = 4,
  kDefaultStandard = 0x1000,
  kDefaultManufacturing = 0x1001,
};

// Stores the value that the driver hands back. An error from kChanging means that the driver refused, and the
// live cache holds the old value again. Uses up both snapshots.
Status CallControlCallback(const SetupControlRecord& control, ControlEvent event);

// Lets the driver rewrite the text of the control's prompt.
Status CallControlCallbackPrompt(const SetupControlRecord& control);

// Tells a driver of a selection that the engine made. Its answer is ignored.
Status NotifyControlChanged(HiiHandle handle, uefi::QuestionId question, uint64_t value);

// Keeps an interactive control's value before an edit; null drops the snapshot.
void SnapshotOldValue(const SetupControlRecord* control);
// Keeps a typed password in the clear for the driver, since the cache may hold it encoded.
void SnapshotNewValue(const SetupControlRecord& control, ByteSpan value);

void CallAllInteractiveControls(ControlEvent event);

// The bare call. It carries out the driver's request.
Status InvokeConfigAccessCallback(HiiHandle handle, uefi::QuestionId question, uefi::IfrType type,
                                  void* value, uefi::BrowserAction action,
                                  VariableIndex variable = kNoVariable);

void RunBrowserActionRequest(uefi::BrowserActionRequest request);

}  // namespace foyer
