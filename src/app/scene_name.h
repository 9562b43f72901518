#pragma once

#include <string_view>

namespace kovelta {

enum class scene_name {
  main,  ///< No screen: the app is starting.

  menu,     ///< The splash.
  pealeht,  ///< Home.
  level1,   ///< The profile form.

  make,          ///< The plan editor.
  maketraining,  ///< The routine editor.
  select,        ///< An exercise's detail.
  custom,        ///< The custom exercise form.

  plan,       ///< The plan view.
  training,   ///< The overview of a running training.
  training2,  ///< Logging one exercise.
  summary,

  generate,      ///< The generator form.
  generateplan,  ///< The generation and its result.

  calendar,
  cal_empty,      ///< A day without training.
  cal_exercises,  ///< A trained day's exercises.
  cal_summary,    ///< A trained day's totals.
  addtraining,    ///< Choosing the routine to add to a past day.

  generalstats,  ///< The first general statistics page.
  gs_muscles,
  gs_activity,
  gs_intensity,
  gs_weight,
  exercisestats,  ///< The list of trained exercises.
  es_info,        ///< One exercise's figures.
  es_graph,       ///< One exercise's best sets.
};

/// The enumerator's own name.
std::string_view name_of(scene_name scene);

}  // namespace kovelta
