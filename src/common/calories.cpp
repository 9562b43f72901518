/*
 * Estimates the energy burnt in training by turning the body's measures into metric units, taking
 * its basal rate per hour and scaling that by time and intensity.
 */
#include "common/calories.h"

#include <algorithm>

#include "common/numbers.h"

namespace kovelta {
namespace {

constexpr double pounds_per_kilogram = 2.2;
constexpr double inches_per_centimetre = 0.3937;

// How many times the basal rate the body burns.
constexpr double intensity_of_sets = 5;
constexpr double intensity_of_cardio = 7.5;

/// In kilocalories a day.
double basal_rate(const physique& body) {
  const double kilograms = body.imperial ? body.weight / pounds_per_kilogram : body.weight;
  const double centimetres = body.imperial ? body.height / inches_per_centimetre : body.height;
  return body.male ? 13.75 * kilograms + 5 * centimetres - 6.76 * body.age + 66
                   : 9.56 * kilograms + 1.85 * centimetres - 4.68 * body.age + 655;
}

}  // namespace

double caloriesfunction(const physique& body, const effort& work) {
  const double hourly = basal_rate(body) / 24;
  // At 75 kilocalories an hour, 12 sets give 75 * 5 * 0.2 = 75 and 30 minutes of cardio 75 * 7.5 *
  // 0.5 = 281.25, which round to 356 together.
  const double burnt = hourly * intensity_of_sets * (work.sets / 60) +
                       hourly * intensity_of_cardio * (work.cardio_minutes / 60);
  // The basal rate can fall below zero, as with no weight or height and an age of 10: 66 - 67.6 =
  // -1.6 for a man.
  return round_half_up(std::max(0.0, burnt));
}

}  // namespace kovelta
