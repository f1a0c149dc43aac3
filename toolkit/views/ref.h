// Strong and weak references to views and elements.
//
// A parent owns its children and a view owns its element, so a view and its element live and die together and
// share one count. An element may keep plain pointers to what it made below its own view. Anything else that
// remembers a view or an element (focus, hover, timers, page nodes) holds a WeakRef.
#pragma once

#include <cstddef>
#include <utility>

namespace foyer {

class WeakLink;

class RefCounted {
 public:
  RefCounted(const RefCounted&) = delete;
  RefCounted& operator=(const RefCounted&) = delete;

  RefCounted& lifetime() { return *this; }
  void AddRef() { ++count_; }
  // The last one empties every weak reference, then destroys the object.
  void Release();

 protected:
  RefCounted() = default;
  virtual ~RefCounted() = default;

 private:
  friend class WeakLink;

  int count_ = 0;
  bool dying_ = false;
  WeakLink* first_weak_ = nullptr;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* object) : object_(object), lifetime_(object ? &object->lifetime() : nullptr) {
    if (lifetime_) lifetime_->AddRef();
  }
  Ref(const Ref& other) : Ref(other.object_) {}
  Ref(Ref&& other) noexcept
      : object_(std::exchange(other.object_, nullptr)), lifetime_(std::exchange(other.lifetime_, nullptr)) {}
  Ref& operator=(Ref other) noexcept {
    std::swap(object_, other.object_);
    std::swap(lifetime_, other.lifetime_);
    return *this;
  }
  ~Ref() {
    if (lifetime_) lifetime_->Release();
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }

 private:
  T* object_ = nullptr;
  RefCounted* lifetime_ = nullptr;
};

// An entry in its target's list of weak references, so that making one never allocates.
class WeakLink {
 public:
  WeakLink() = default;
  WeakLink(const WeakLink& other) { Attach(other.target_); }
  WeakLink& operator=(const WeakLink& other) {
    if (this != &other) Attach(other.target_);
    return *this;
  }
  ~WeakLink() { Attach(nullptr); }

  void Attach(RefCounted* target);
  bool alive() const { return target_ != nullptr; }

 private:
  RefCounted* target_ = nullptr;
  WeakLink* previous_ = nullptr;
  WeakLink* next_ = nullptr;
};

// Turns null when its object is destroyed.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(std::nullptr_t) {}
  WeakRef(T* object) : object_(object) { link_.Attach(object ? &object->lifetime() : nullptr); }

  T* get() const { return link_.alive() ? object_ : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return link_.alive(); }
  bool operator==(const T* object) const { return get() == object; }

 private:
  T* object_ = nullptr;
  WeakLink link_;
};

}  // namespace foyer
