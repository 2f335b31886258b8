// Walking a copy of a list while the walk changes the list, with the copies' storage reused.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "frame/ListSnapshot.h"

namespace {

TEST(ListSnapshot, AWalkSeesTheListAsItWasAndNestedWalksKeepTheirOwnCopies) {
  std::vector<std::shared_ptr<int>> list = {std::make_shared<int>(1), std::make_shared<int>(2)};
  std::vector<int> seen;
  for (int round = 0; round < 3; ++round) {  // the later rounds walk reused storage
    seen.clear();
    {
      const ListSnapshot<std::shared_ptr<int>> outer(list);
      for (const auto& item : outer) {
        seen.push_back(*item);
        // A nested walk of the same list, which the walk then changes.
        const ListSnapshot<std::shared_ptr<int>> inner(list);
        int inside = 0;
        for (const auto& other : inner) inside += *other;
        seen.push_back(inside);
        list.push_back(std::make_shared<int>(10));
      }
    }
    list.resize(2);
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 2, 13})) << "round " << round;
  }
  // A finished walk holds on to nothing.
  EXPECT_EQ(list[0].use_count(), 1);
  EXPECT_EQ(list[1].use_count(), 1);
}

}  // namespace
