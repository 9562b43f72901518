/*
 * Graphs the trainings of a plan over time. The constructor reads the history, turns it into a
 * series of days and hands that to the graph together with sum_of_days, the rule for joining days.
 */
#include "stats/day_series.h"
#include "stats/screens.h"
#include "widgets/periodgraph.h"
#include "widgets/screen.h"
#include "widgets/statscarousel.h"

namespace kovelta {
namespace {

/// How often the plan was trained.
class gs_activity_screen final : public screen {
 public:
  explicit gs_activity_screen(context& app) : screen(app) {
    add_statscarousel(view(), app, scene_name::gs_activity);
    const history past = read_history(files_, run_.globalvariable);
    graph_.show(trainings_per_day(past, today_), sum_of_days,
                {.text = "Trainings", .band_width = 63});
  }

 private:
  // Starts from the interval in run_, which the other graph pages use too.
  periodgraph graph_{view(), today_, run_.globalinterval};
};

}  // namespace

std::unique_ptr<scene> build_gs_activity(context& app) {
  return std::make_unique<gs_activity_screen>(app);
}

}  // namespace kovelta
