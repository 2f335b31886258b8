#pragma once
// A copy of a list to walk while the walk may change the list (objects that remove themselves,
// screens that reload). Lists are walked every frame, so the copies' storage is kept and used
// again: once warm, a walk allocates nothing. Walks may nest; each takes storage of its own.
#include <utility>
#include <vector>

template <class T>
class ListSnapshot {
 public:
  explicit ListSnapshot(const std::vector<T>& list) : items(take()) { items.assign(list.begin(), list.end()); }
  ~ListSnapshot() {
    items.clear();
    spare().push_back(std::move(items));
  }
  ListSnapshot(const ListSnapshot&) = delete;
  ListSnapshot& operator=(const ListSnapshot&) = delete;

  typename std::vector<T>::const_iterator begin() const { return items.begin(); }
  typename std::vector<T>::const_iterator end() const { return items.end(); }

 private:
  static std::vector<std::vector<T>>& spare() {
    static std::vector<std::vector<T>> kept;
    return kept;
  }
  static std::vector<T> take() {
    std::vector<std::vector<T>>& s = spare();
    if (s.empty()) return {};
    std::vector<T> v = std::move(s.back());
    s.pop_back();
    return v;
  }

  std::vector<T> items;
};
