#include "toolkit/views/ref.h"

namespace foyer {

void RefCounted::Release() {
  // A destructor may take and drop references to its own object.
  if (--count_ > 0 || dying_) return;
  dying_ = true;
  while (first_weak_) first_weak_->Attach(nullptr);
  delete this;
}

void WeakLink::Attach(RefCounted* target) {
  if (target_) {
    (previous_ ? previous_->next_ : target_->first_weak_) = next_;
    if (next_) next_->previous_ = previous_;
  }
  target_ = target && !target->dying_ ? target : nullptr;
  previous_ = nullptr;
  next_ = target_ ? std::exchange(target_->first_weak_, this) : nullptr;
  if (next_) next_->previous_ = this;
}

}  // namespace foyer
