#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "frame/TObject.h"

// An ordered list of shared objects that is walked every frame while the objects in it remove
// themselves, add new ones or open a modal screen that walks the same list again. A removal
// during a walk leaves a hole that later steps skip; holes are swept out when the outermost walk
// ends. A walk reaches the objects that were in the list when it began and are still in it.
template <class T>
class TSafeList {
 public:
  using Ptr = std::shared_ptr<T>;

  void add(Ptr item) {
    if (!item) return;
    items_.push_back(std::move(item));
    ++live_;
  }

  // True when the object was in the list.
  bool remove(const T* item) {
    if (!item) return false;
    for (std::size_t i = 0; i < items_.size(); ++i) {
      if (items_[i].get() != item) continue;
      if (walking_ > 0) {
        items_[i].reset();
        holes_ = true;
      } else {
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(i));
      }
      --live_;
      return true;
    }
    return false;
  }

  bool contains(const T* item) const {
    if (!item) return false;
    for (const Ptr& p : items_)
      if (p.get() == item) return true;
    return false;
  }

  void clear() {
    if (walking_ > 0) {
      for (Ptr& p : items_) p.reset();
      holes_ = true;
    } else {
      items_.clear();
    }
    live_ = 0;
  }

  int size() const { return live_; }
  bool empty() const { return live_ == 0; }

  // Calls f(const Ptr&) for every object, oldest first.
  template <class F>
  void walk(F&& f) {
    Walking guard(*this);
    const std::size_t end = items_.size();
    for (std::size_t i = 0; i < end && i < items_.size(); ++i) {
      Ptr item = items_[i];  // kept alive while it removes itself
      if (item) f(item);
    }
  }

  // The objects in order, as a copy.
  std::vector<Ptr> items() const {
    std::vector<Ptr> out;
    out.reserve(static_cast<std::size_t>(live_));
    for (const Ptr& p : items_)
      if (p) out.push_back(p);
    return out;
  }

 private:
  struct Walking {
    explicit Walking(TSafeList& list) : list(list) { ++list.walking_; }
    ~Walking() {
      if (--list.walking_ == 0 && list.holes_) list.sweep();
    }
    TSafeList& list;
  };

  void sweep() {
    std::erase_if(items_, [](const Ptr& p) { return !p; });
    holes_ = false;
  }

  std::vector<Ptr> items_;
  int live_ = 0;
  int walking_ = 0;
  bool holes_ = false;
};

// Emitters and the bonus bows share lists of any object.
using TObjectList = TSafeList<TObject>;
using TObjectListPtr = std::shared_ptr<TObjectList>;
