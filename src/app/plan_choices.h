#pragma once

#include <string>

namespace kovelta {

/// Beginner, experienced and advanced.
enum class training_level { beg, med, pro };
enum class training_goal { weightloss, musclegrowth };
enum class training_location { gym, home };

/// What the generator form asks for.
struct plan_choices {
  std::string tp_planname;
  training_level tp_level = training_level::beg;
  training_goal tp_goal = training_goal::musclegrowth;
  training_location tp_location = training_location::gym;

  // Whether each is to be trained. The arms are triceps, biceps and shoulders together.
  bool tp_abs = false;
  bool tp_back = false;
  bool tp_chest = false;
  bool tp_legs = false;
  bool tp_arms = false;
};

}  // namespace kovelta
