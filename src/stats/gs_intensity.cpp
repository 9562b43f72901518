/*
 * Graphs the calories of a plan's trainings. The constructor reads the history once and passes its
 * daily series to the graph. Days are joined by mean_of_trained_days and not by a sum, in keeping
 * with the label, which promises an average per training.
 */
#include "stats/day_series.h"
#include "stats/screens.h"
#include "widgets/periodgraph.h"
#include "widgets/screen.h"
#include "widgets/statscarousel.h"

namespace kovelta {
namespace {

/// How many calories the plan's trainings burnt.
class gs_intensity_screen final : public screen {
 public:
  explicit gs_intensity_screen(context& app) : screen(app) {
    add_statscarousel(view(), app, scene_name::gs_intensity);
    const history past = read_history(files_, run_.globalvariable);
    graph_.show(calories_per_day(past, today_), mean_of_trained_days,
                {.text = "Average calories burnt per training (Kcal)",
                 .band_width = 260,
                 .fade_width = 50});
  }

 private:
  periodgraph graph_{view(), today_, run_.globalinterval};
};

}  // namespace

std::unique_ptr<scene> build_gs_intensity(context& app) {
  return std::make_unique<gs_intensity_screen>(app);
}

}  // namespace kovelta
