// The root of the text-mode classes: something that draws itself, takes input and reports to its owner.
#pragma once

#include <functional>
#include <string_view>
#include <variant>

#include "engine/textui/action_reader.h"

namespace foyer {

// What an object can report.
struct Cancelled {};
struct ButtonChosen {
  uint8_t button;
};
struct ItemChosen {
  size_t index;
};
struct TextEntered {
  std::u16string_view text;  // Valid during the callback.
};
using CallbackRecord = std::variant<Cancelled, ButtonChosen, ItemChosen, TextEntered>;

class CallbackObject {
 public:
  // Runs inside HandleAction, so it must not destroy the object.
  using Callback = std::function<void(const CallbackRecord&)>;

  CallbackObject() = default;
  CallbackObject(const CallbackObject&) = delete;
  CallbackObject& operator=(const CallbackObject&) = delete;
  virtual ~CallbackObject() = default;

  // Draws into the live text screen and marks the rows dirty.
  virtual Status Draw() { return Status::kSuccess; }

  // kUnsupported when the action was not for this object.
  virtual Status HandleAction(ActionRecord&) { return Status::kUnsupported; }

  void SetCallback(Callback callback) { callback_ = std::move(callback); }

 protected:
  void Report(const CallbackRecord& record) const {
    if (callback_) callback_(record);
  }

 private:
  Callback callback_;
};

}  // namespace foyer
