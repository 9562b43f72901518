/*
 * Shows a plan's dates and totals as one column of tiles. The constructor reads the plan's header
 * and history, totals_of does the counting, and displayinfo only turns the results into text. It
 * is filled once, when the page is built.
 */
#include "common/durations.h"
#include "datafiles/plans.h"
#include "stats/plan_figures.h"
#include "stats/screens.h"
#include "widgets/infotile.h"
#include "widgets/screen.h"
#include "widgets/statscarousel.h"

namespace kovelta {
namespace {

/// The page on which the statistics open: a plan's dates and counts.
class generalstats_screen final : public screen {
 public:
  explicit generalstats_screen(context& app) : screen(app) {
    app.track_screen("General stats");
    add_statscarousel(view(), app, scene_name::generalstats);
    displayinfo(read_header(files_, run_.globalvariable),
                totals_of(read_history(files_, run_.globalvariable)));
  }

 private:
  void displayinfo(const planheader& header, const plan_totals& totals) {
    // The average is missing when no training has a duration above 0, and the tile then shows a
    // dash, as the date tiles do for a date that the header lacks.
    const auto& average = totals.average_duration;
    const infotile rows[] = {
        {"generated.png", "Generated", header.created.value_or("-")},
        {"updated.png", "Last updated", header.updated.value_or("-")},
        {"workouts.png", "Completed", std::to_string(totals.completed)},
        {"skipsmall.png", "Skipped", std::to_string(totals.skipped)},
        {"time.png", "Ave. duration",
         average ? durationtext(*average, duration_form::padded) : "-"},
    };
    add_infotiles(view(), stats_tiles_top, rows);
  }
};

}  // namespace

std::unique_ptr<scene> build_generalstats(context& app) {
  return std::make_unique<generalstats_screen>(app);
}

}  // namespace kovelta
