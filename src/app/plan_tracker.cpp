/*
 * Hands out shared plan numbers and corrects them in place when plans go, so that whoever holds
 * one sees the change at once.
 */
#include "app/plan_tracker.h"

namespace kovelta {

plan_tracker::followed_plan plan_tracker::follow(int plan) {
  // A use count of 1 means that only this list still holds the number, so nobody follows it any
  // more.
  std::erase_if(followed_, [](const auto& number) { return number.use_count() == 1; });
  return followed_.emplace_back(std::make_shared<std::optional<int>>(plan));
}

void plan_tracker::plan_discarded(int plan) {
  for (const auto& number : followed_) {
    if (*number == plan) number->reset();
  }
}

void plan_tracker::plan_deleted(int plan) {
  // Must come before the numbers move. Deleting plan 2 empties the 2s, then turns 3 into 2; the
  // other way round, the former 3 would be emptied too. Emptied numbers compare below any plan and
  // are left alone.
  plan_discarded(plan);
  for (const auto& number : followed_) {
    if (*number > plan) --**number;
  }
}

}  // namespace kovelta
