// A keyboard behind Simple Text Input and its extended form.
#pragma once

#include <deque>

#include "platform/support/result.h"
#include "platform/uefi/text_input.h"

namespace foyer::sim {

// A scan code in the upper half, or a character in the lower: Key{u'a'}.
enum class Key : uint32_t {
  kBackspace = u'\b',
  kTab = u'\t',
  kEnter = u'\r',
  kSpace = u' ',
  kPlus = u'+',
  kMinus = u'-',
  kUp = uint32_t(uefi::ScanCode::kUp) << 16,
  kDown = uint32_t(uefi::ScanCode::kDown) << 16,
  kRight = uint32_t(uefi::ScanCode::kRight) << 16,
  kLeft = uint32_t(uefi::ScanCode::kLeft) << 16,
  kHome = uint32_t(uefi::ScanCode::kHome) << 16,
  kEnd = uint32_t(uefi::ScanCode::kEnd) << 16,
  kInsert = uint32_t(uefi::ScanCode::kInsert) << 16,
  kDelete = uint32_t(uefi::ScanCode::kDelete) << 16,
  kPageUp = uint32_t(uefi::ScanCode::kPageUp) << 16,
  kPageDown = uint32_t(uefi::ScanCode::kPageDown) << 16,
  kF1 = uint32_t(uefi::ScanCode::kF1) << 16,
  kF2 = uint32_t(uefi::ScanCode::kF2) << 16,
  kF3 = uint32_t(uefi::ScanCode::kF3) << 16,
  kF4 = uint32_t(uefi::ScanCode::kF4) << 16,
  kF5 = uint32_t(uefi::ScanCode::kF5) << 16,
  kF6 = uint32_t(uefi::ScanCode::kF6) << 16,
  kF7 = uint32_t(uefi::ScanCode::kF7) << 16,
  kF8 = uint32_t(uefi::ScanCode::kF8) << 16,
  kF9 = uint32_t(uefi::ScanCode::kF9) << 16,
  kF10 = uint32_t(uefi::ScanCode::kF10) << 16,
  kF11 = uint32_t(uefi::ScanCode::kF11) << 16,
  kF12 = uint32_t(uefi::ScanCode::kF12) << 16,
  kEscape = uint32_t(uefi::ScanCode::kEscape) << 16,
};

constexpr Key KeyOf(uefi::ScanCode scan_code) { return Key{uint32_t(scan_code) << 16}; }

class Keyboard : public uefi::SimpleTextInputProtocol, public uefi::SimpleTextInputExProtocol {
 public:
  Keyboard();
  // Also makes it the system table's console.
  void Install();

  // `modifiers` are shift-state bits, such as uefi::kLeftControl.
  void Press(Key key, uint32_t modifiers = 0);
  void Send(const uefi::KeyData& record) { waiting_.push_back(record); }
  bool has_key() const { return !waiting_.empty(); }

 private:
  Status OnReset(bool);
  Status OnRead(uefi::InputKey* key);
  Status OnReadEx(uefi::KeyData* record);
  Status OnSetState(const uint8_t*) { return Status::kSuccess; }

  std::deque<uefi::KeyData> waiting_;
};

}  // namespace foyer::sim
