#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "app/personal_record.h"
#include "app/plan_choices.h"
#include "app/scene_name.h"
#include "common/dates.h"
#include "datafiles/profile.h"

namespace kovelta {

enum class profile_mode { new_plan, profile };

/// Why the plan editor was opened, which decides where its OK leads.
enum class editor_route {
  uus,           ///< To make a new plan; leads home.
  vana,          ///< To go on with a plan just made; leads home.
  vanaedit,      ///< From the plan view.
  vanatraining,  ///< From a running training.
};

/// Where the exercise detail finds its exercise: in the routine being edited, among the user's own
/// exercises, or in a group of the catalogue.
struct edited_routine {};
struct custom_exercises {};
using exercise_source = std::variant<edited_routine, custom_exercises, muscle_group>;

/// What the finish of a training hands to its summary.
struct training_result {
  int globallog = 1;                          ///< The plan whose history took the training.
  int globaalnesumma = 0;                     ///< How many exercises were done.
  int harjutustearv = 0;                      ///< How many exercises the routine has.
  std::chrono::seconds globaltrainingtime{};  ///< How long it took.
  double calories = 0;
  std::vector<personal_record> recordtable;
};

enum class graph_interval { day, week, month };
enum class chart_period { thirty, oneeighty, all };

/// The values that screens hand to one another. They last for the run and are never stored.
struct globals {
  // Navigation.
  scene_name levelname = scene_name::main;  ///< The screen on show.
  scene_name lastlevel = scene_name::main;  ///< Who opened it, where the back key must know.
  scene_name pastlevel = scene_name::main;  ///< The day screen that opened `addtraining`.
  bool backboolean = true;                  ///< Whether the back key may act.
  profile_mode tothelevel1 = profile_mode::new_plan;  ///< The mode in which `level1` opens.

  // The current plan and routine, counted from 1.
  int globalvariable = 1;  ///< The plan being viewed.
  int plannumber = 1;      ///< The plan being edited or trained.
  /// The routine being trained; nothing once the plan editor has deleted it under its training.
  std::optional<int> routinenumber = 1;
  int daynumber = 0;  ///< The routine being edited or logged.

  // The editors.
  editor_route globalroute = editor_route::vana;  ///< Why the plan editor was opened.
  exercise_source globalexercisegroup;            ///< Which list holds the exercise to show.
  std::size_t globalexercisenumber = 0;           ///< Its place there, counted from 1.

  // A running training.
  bool firstopen = false;          ///< Whether the overview begins a new training when it is built.
  bool addtopast = false;          ///< Whether the training is added to the day `globaldate`.
  moment initialseconds;           ///< When it began.
  int trainingexercisenumber = 0;  ///< The exercise being logged, counted from 1.
  training_result finished;        ///< Of the last training that was finished with a summary.

  // The generator.
  gender tp_gender = gender::male;  ///< From the profile form.
  double tp_age = 0;                ///< From the profile form.
  plan_choices chosen_plan;         ///< From the generator form.

  // The calendar.
  date globaldate{};  ///< The day opened last.

  // The statistics.
  std::int64_t identity = 0;                ///< The id of the exercise on show.
  std::vector<std::int64_t> exercisearray;  ///< The ids that the exercise pages step through.
  graph_interval globalinterval = graph_interval::day;  ///< The graphs' mode, as last chosen.
  chart_period globalperiod = chart_period::all;  ///< The ring chart's period, as last chosen.
};

/// Where a running training goes when the user gives it up: to the past day that it was to be added
/// to, or to the plan view.
inline scene_name given_up_training(const globals& run) {
  return run.addtopast ? scene_name::addtraining : scene_name::plan;
}

/// Where the plan editor opened from a running training leads back to: the training, or, once the
/// editor has deleted its routine, where a training given up goes.
inline scene_name back_to_training(const globals& run) {
  return run.routinenumber ? scene_name::training : given_up_training(run);
}

}  // namespace kovelta
