/*
 * Turns a scene into its name by using the enumerator's value as an index, so the table must
 * follow the enum's order. The assertion checks only the number of names, up to `es_graph` as the
 * last enumerator; two swapped names would pass it.
 */
#include "app/scene_name.h"

#include <array>

namespace kovelta {

std::string_view name_of(scene_name scene) {
  // clang-format off
  static constexpr auto names = std::to_array<std::string_view>({
      "main",
      "menu", "pealeht", "level1",
      "make", "maketraining", "select", "custom",
      "plan", "training", "training2", "summary",
      "generate", "generateplan",
      "calendar", "cal_empty", "cal_exercises", "cal_summary", "addtraining",
      "generalstats", "gs_muscles", "gs_activity", "gs_intensity", "gs_weight",
      "exercisestats", "es_info", "es_graph"});
  // clang-format on
  static_assert(names.size() == static_cast<std::size_t>(scene_name::es_graph) + 1);
  // `pealeht` has the value 2 and so gets the third entry.
  return names[static_cast<std::size_t>(scene)];
}

}  // namespace kovelta
