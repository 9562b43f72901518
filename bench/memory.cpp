/*
 * Reports the peak memory of a process that has gone through the whole tour and then opened the
 * catalogue's exercises one by one, painting their pictures. The peak belongs to the process and
 * never falls, so it is read once, after the single iteration.
 */
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "benchmarks.h"
#include "datafiles/catalogue.h"
#include "rig.h"
#include "support/tour.h"

namespace kovelta {
namespace {

/// Drags the list until the label is within reach, and taps it.
void scroll_to_and_tap(rig& user, std::string_view label) {
  // A label counts as within reach from 70 to 380. Above that the drag goes down by 100, below it
  // up by 100, and the position is read again after each drag.
  for (double y = 0; (y = user.box_of(label).centre().y) < 70 || y > 380;) {
    user.drag({160, 225}, {160, y < 70 ? 325.0 : 125.0}, 2s);
    user.paint();
  }
  user.tap(label);
  user.paint();
}

/// From the statistics at the end of the tour.
int look_at_every_exercise(rig& user) {
  for (int press = 0; press < 3; ++press) user.back();
  for (const char* label : {"editnew.png", "Routine one", "menuadd.png"}) user.tap(label);

  int seen = 0;
  for (const muscle_group group : muscle_groups) {
    scroll_to_and_tap(user, group_title(group));
    for (const catalogueline& exercise : read_catalogue(source_assets(), group)) {
      scroll_to_and_tap(user, exercise.name);
      // Counts only taps that really led to the detail screen, so a missed one shows in the
      // "exercises" counter.
      seen += user.scene() == "select" ? 1 : 0;
      // Starts at 1 because scroll_to_and_tap() has painted once already: three pictures need two
      // more waits and paints.
      for (std::size_t picture = 1; picture < exercise.pictures.size(); ++picture) {
        user.wait(1s);
        user.paint();
      }
      user.back();
    }
  }
  return seen;
}

void peak_memory(benchmark::State& state) {
  while (state.KeepRunning()) {
    rig user(trainings_in_ten_years);
    user.go_to(tour().back().name);
    state.counters["exercises"] = look_at_every_exercise(user);
  }
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives ru_maxrss in KiB, so 204800 becomes 200 MiB.
  state.counters["MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

}  // namespace

void register_memory_benchmark() {
  benchmark::RegisterBenchmark("peak_memory", peak_memory)->Iterations(1);
}

}  // namespace kovelta
