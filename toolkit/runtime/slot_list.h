// A list of objects that may come and go while it is being walked.
#pragma once

#include <algorithm>
#include <vector>

namespace foyer {

// An object removes itself before it is destroyed. Its slot is then free for the next.
template <class T>
class SlotList {
 public:
  bool Contains(const T* object) const {
    return std::find(slots_.begin(), slots_.end(), object) != slots_.end();
  }
  bool empty() const {
    return std::none_of(slots_.begin(), slots_.end(), [](T* object) { return object; });
  }

  // Never twice.
  void Add(T& object) {
    if (Contains(&object)) return;
    if (!Contains(nullptr)) slots_.push_back(nullptr);
    *std::find(slots_.begin(), slots_.end(), nullptr) = &object;
  }

  void Remove(T& object) { std::replace(slots_.begin(), slots_.end(), &object, static_cast<T*>(nullptr)); }

  template <class Visit>
  void ForEach(Visit visit) {
    for (size_t slot = 0; slot < slots_.size(); ++slot) {
      if (slots_[slot]) visit(*slots_[slot]);
    }
  }

 private:
  std::vector<T*> slots_;
};

}  // namespace foyer
