/*
 * Draws the graph page of the exercise whose id is in run_.identity. The constructor adds the
 * heading row and calls show_exercise, which reads the history, names the exercise and fills the
 * graph. The switcher calls the same method after a swipe, so the page is refilled in place rather
 * than opened again.
 */
#include "common/text.h"
#include "datafiles/profile.h"
#include "stats/day_series.h"
#include "stats/exercise_figures.h"
#include "stats/exercise_switcher.h"
#include "stats/screens.h"
#include "widgets/periodgraph.h"
#include "widgets/screen.h"
#include "widgets/statscarousel.h"

namespace kovelta {
namespace {

/// One exercise's best set of each day, week or month.
class es_graph_screen final : public screen {
 public:
  explicit es_graph_screen(context& app) : screen(app) {
    const action open_info = [this] { app_.go_to(scene_name::es_info); };
    add_heading_row(view(), {.text = "BEST SET", .previous = open_info, .next = open_info});
    show_exercise();
  }

 private:
  void show_exercise() {
    const history past = read_history(files_, run_.globalvariable);
    const exercise_figures figures = figures_of(past, run_.identity);
    switcher_.show_name(figures.last.name);
    // One time_sets entry in the history is enough to label the values as seconds; otherwise they
    // are labelled as loads in the profile's unit.
    graph_.show(readbestsets(past, run_.identity, today_), best_of_days,
                {.text = figures.timed ? "Seconds" : concat({"Load(", load_unit_, ")"})});
  }

  const std::string_view load_unit_ = mass_unit(read_profile(files_).units);
  periodgraph graph_{view(), today_, run_.globalinterval};
  exercise_switcher switcher_{view(), run_, [this] { show_exercise(); }};
};

}  // namespace

std::unique_ptr<scene> build_es_graph(context& app) {
  return std::make_unique<es_graph_screen>(app);
}

}  // namespace kovelta
