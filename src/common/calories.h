#pragma once

namespace kovelta {

/// Who trained.
struct physique {
  bool male = false;
  bool imperial = false;  ///< Pounds and inches, in place of kilograms and centimetres.
  double weight = 0;
  double height = 0;
  double age = 0;
};

/// What was trained.
struct effort {
  double sets = 0;  ///< Each counts as one minute.
  double cardio_minutes = 0;
};

/// The kilocalories burnt, by the Harris-Benedict basal rate: a whole number, never below 0.
double caloriesfunction(const physique& body, const effort& work);

}  // namespace kovelta
