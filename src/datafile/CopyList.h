#pragma once

// A new list with the elements of list that are not none, in order.
template <class List>
List copyList(const List& list) {
  List out;
  for (const auto& item : list)
    if (item) out.push_back(item);
  return out;
}
