/*
 * Turns a scene name into a newly built screen by calling the builder that belongs to it. The
 * application hands this function to the context at launch, so this is where names and screens
 * meet. A new screen needs its name in the enumeration, a builder and a case here; a name without
 * a case ends in the exception.
 */
#include "shell/scene_table.h"

#include <stdexcept>

#include "calendar/screens.h"
#include "generator/screens.h"
#include "planeditor/screens.h"
#include "shell/screens.h"
#include "stats/screens.h"
#include "training/screens.h"

namespace kovelta {

// The caller owns the returned screen. An exception from a builder passes straight through, so the
// caller gets either a complete screen or none.
std::unique_ptr<scene> build_scene(context& app, scene_name name) {
  // clang-format off
  switch (name) {
    case scene_name::menu:          return build_menu(app);
    case scene_name::pealeht:       return build_pealeht(app);
    case scene_name::level1:        return build_level1(app);
    case scene_name::make:          return build_make(app);
    case scene_name::maketraining:  return build_maketraining(app);
    case scene_name::select:        return build_select(app);
    case scene_name::custom:        return build_custom(app);
    case scene_name::plan:          return build_plan(app);
    case scene_name::training:      return build_training(app);
    case scene_name::training2:     return build_training2(app);
    case scene_name::summary:       return build_summary(app);
    case scene_name::generate:      return build_generate(app);
    case scene_name::generateplan:  return build_generateplan(app);
    case scene_name::calendar:      return build_calendar(app);
    case scene_name::cal_empty:     return build_cal_empty(app);
    case scene_name::cal_exercises: return build_cal_exercises(app);
    case scene_name::cal_summary:   return build_cal_summary(app);
    case scene_name::addtraining:   return build_addtraining(app);
    case scene_name::generalstats:  return build_generalstats(app);
    case scene_name::gs_muscles:    return build_gs_muscles(app);
    case scene_name::gs_activity:   return build_gs_activity(app);
    case scene_name::gs_intensity:  return build_gs_intensity(app);
    case scene_name::gs_weight:     return build_gs_weight(app);
    case scene_name::exercisestats: return build_exercisestats(app);
    case scene_name::es_info:       return build_es_info(app);
    case scene_name::es_graph:      return build_es_graph(app);
    // There is no screen for this name, so it leaves the switch and reaches the throw. Listing it,
    // with no default case, lets a compiler that checks switches point out a name that was
    // forgotten.
    case scene_name::main:          break;
  }
  // clang-format on
  throw std::invalid_argument("no screen has this name");
}

}  // namespace kovelta
