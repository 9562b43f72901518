/*
 * Checks the calorie estimate for metric and imperial bodies, and its floor at zero.
 */
#include "common/calories.h"

#include <gtest/gtest.h>

namespace kovelta {
namespace {

TEST(calorie_estimate, follows_the_basal_rate_and_is_never_negative) {
  const physique man{.male = true, .weight = 80, .height = 180, .age = 30};
  const physique woman{.imperial = true, .weight = 132, .height = 65, .age = 40};
  // The age outweighs the rest and drives the basal rate below zero.
  const physique impossible{.male = true, .weight = 1, .height = 1, .age = 900};

  // The next line shows that 194 of these come from the cardio, which leaves 78 for the sets.
  EXPECT_EQ(caloriesfunction(man, {.sets = 12, .cardio_minutes = 20}), 272);
  EXPECT_EQ(caloriesfunction(man, {.cardio_minutes = 20}), 194);
  EXPECT_EQ(caloriesfunction(man, {}), 0);
  EXPECT_EQ(caloriesfunction(woman, {.sets = 15}), 70);
  EXPECT_EQ(caloriesfunction(impossible, {.sets = 15}), 0);
}

}  // namespace
}  // namespace kovelta
