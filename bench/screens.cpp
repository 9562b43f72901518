#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>

#include "benchmarks.h"
#include "rig.h"
#include "support/tour.h"

namespace kovelta {
namespace {

constexpr int rounds = 5;

/// What one stop of one tour took.
struct stop_times {
  seconds reaching;     ///< The touch, with all that it reads, saves and builds.
  seconds first_frame;  ///< With the decoding of whatever shows for the first time.
  seconds later_frame;
};

/// A stop can only be reached by way of all before it, so whole tours are timed, when first needed.
class timed_tours {
 public:
  explicit timed_tours(int trainings) : trainings_(trainings) {}

  /// The median of the rounds, in milliseconds.
  double typical(const std::string& stop, seconds stop_times::*part) {
    if (times_.empty()) {
      for (int round = 0; round < rounds; ++round) take_tour();
    }
    std::vector<stop_times>& taken = times_.at(stop);
    std::ranges::sort(taken, {}, part);
    return 1000 * (taken[rounds / 2].*part).count();
  }

 private:
  void take_tour() {
    rig user(trainings_);
    const action paint = [&] { user.paint(); };
    for (const tour_stop& stop : tour()) {
      times_[stop.name].push_back(
          {time_of([&] { stop.reach(user); }), time_of(paint), time_of(paint)});
    }
  }

  int trainings_;
  std::map<std::string, std::vector<stop_times>> times_;
};

struct histories {
  timed_tours ten_years{trainings_in_ten_years};
  timed_tours ten_times_that{10 * trainings_in_ten_years};
};

void opening(benchmark::State& state, const std::string& stop,
             const std::shared_ptr<histories>& tours) {
  const double usual = tours->ten_years.typical(stop, &stop_times::reaching);
  while (state.KeepRunning()) state.SetIterationTime(usual / 1000);
  state.counters["times_at_10x"] =
      tours->ten_times_that.typical(stop, &stop_times::reaching) / usual;
}

void painting(benchmark::State& state, const std::string& stop,
              const std::shared_ptr<histories>& tours) {
  const double usual = tours->ten_years.typical(stop, &stop_times::later_frame);
  while (state.KeepRunning()) state.SetIterationTime(usual / 1000);
  state.counters["first_frame_ms"] = tours->ten_years.typical(stop, &stop_times::first_frame);
}

/// Flings the catalogue's longest section from top to bottom, its pictures not yet decoded.
void painting_a_fling(benchmark::State& state) {
  rig user(trainings_in_ten_years);
  user.go_to("maketraining-open");
  seconds slowest{};
  for (int frame = 0; state.KeepRunning(); ++frame) {
    if (frame % 10 == 0) {
      user.phone().down({160, 350});
      user.wait(100ms);
      user.phone().up({160, 100});
    }
    user.wait(frame_interval);
    const seconds taken = time_of([&] { user.paint(); });
    state.SetIterationTime(taken.count());
    slowest = std::max(slowest, taken);
  }
  state.counters["slowest_frame_ms"] = 1000 * slowest.count();
}

/// The screens that show no change of their own are counted together.
void repaints_while_untouched(benchmark::State& state) {
  constexpr auto watched = 10s;
  while (state.KeepRunning()) {
    rig user(trainings_in_ten_years);
    engine& events = user.phone().events();
    for (const tour_stop& stop : tour()) {
      stop.reach(user);
      if (!stop.is_first_sight() || stop.name == "menu" || stop.name == "generateplan") continue;
      user.wait(500ms);
      events.take_repaint_request();
      int repaints = 0;
      for (auto time = 0ms; time < watched; time += 10ms) {
        user.wait(10ms);
        repaints += events.take_repaint_request() ? 1 : 0;
      }
      const bool ticks = stop.name.starts_with("training") || stop.name == "select";
      state.counters[(ticks ? stop.name : "all_others") + "_per_s"] +=
          static_cast<double>(repaints) / watched.count();
    }
  }
}

}  // namespace

void register_screen_benchmarks() {
  const auto tours = std::make_shared<histories>();
  const auto add = [&](const std::string& kind, auto measure, const std::string& stop) {
    benchmark::RegisterBenchmark((kind + stop).c_str(), measure, stop, tours)
        ->UseManualTime()
        ->Iterations(1);
  };
  for (const tour_stop& stop : tour()) {
    if (stop.is_first_sight() && stop.name != "menu") add("open/", opening, stop.name);
  }
  for (const tour_stop& stop : tour()) add("paint/", painting, stop.name);
  benchmark::RegisterBenchmark("paint/fling", painting_a_fling)->UseManualTime()->Iterations(50);
  benchmark::RegisterBenchmark("repaints_while_untouched", repaints_while_untouched)->Iterations(1);
}

}  // namespace kovelta
