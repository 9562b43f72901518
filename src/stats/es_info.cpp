/*
 * Shows the figures of the exercise in run_.identity as a scrolling column of tiles.
 * buildexerciseinfo gets them from figures_of, tiles_of turns them into text, and the result
 * replaces whatever the list held. It runs once from the constructor and again after each swipe on
 * the title band, so it must work on an empty list as well as on a filled one.
 */
#include "common/numbers.h"
#include "common/text.h"
#include "datafiles/profile.h"
#include "stats/exercise_figures.h"
#include "stats/exercise_switcher.h"
#include "stats/screens.h"
#include "widgets/infotile.h"
#include "widgets/screen.h"
#include "widgets/scrolllistener.h"
#include "widgets/statscarousel.h"

namespace kovelta {
namespace {

std::string amount_text(double value, std::string_view unit) {
  return concat({number_text(value), " ", unit});
}

/// "3 sets / 40-60 kg", or "3 sets / 60 kg" when all were alike.
std::string sets_summary(const routineline& exercise, std::string_view unit) {
  const auto [smallest, largest] = first_values(exercise.sets);
  const std::string from = smallest == largest ? "" : number_text(smallest) + "-";
  return concat(
      {std::to_string(exercise.sets.size()), " sets / ", from, amount_text(largest, unit)});
}

std::vector<infotile> tiles_of(const exercise_figures& figures, unit_system units) {
  const bool timed = figures.timed;
  const std::string_view unit = timed ? "sec" : mass_unit(units);
  // The test below is on the optional, not on its value, so a growth of 0 still shows as a
  // percentage and only a missing one gives the message.
  const auto& improvement = figures.improvement;
  return {
      {"performed.png", "Performed",
       amount_text(figures.performed, figures.performed < 2 ? "time" : "times")},
      {"weight.png", timed ? "Max time" : "Max weight", amount_text(figures.best, unit)},
      {"RM.png", "Current 1 RM",
       timed ? "Not applicable" : amount_text(round_half_up(figures.current_one_rep_max), unit)},
      {"improvement.png", "Improved",
       improvement ? amount_text(roundtotenth(*improvement), "%") : "Can't be calculated!"},
      {"last_training.png", "Last training", sets_summary(figures.last, unit)},
      {"adddate.png", "Last date", figures.last_datekey.empty() ? "-" : figures.last_datekey},
      {"muscle-group.png", "Muscle group",
       concat({figures.first.group, " (", figures.first.subgroup, ")"})},
  };
}

/// One exercise's figures.
class es_info_screen final : public screen {
 public:
  explicit es_info_screen(context& app) : screen(app) { buildexerciseinfo(); }

 private:
  void buildexerciseinfo() {
    const exercise_figures figures =
        figures_of(read_history(files_, run_.globalvariable), run_.identity);
    switcher_.show_name(figures.last.name);

    group& page = scrolling_.list();
    // The list is kept from one exercise to the next. Without the clearing, new tiles would join
    // the old ones, and without the reset of y the next exercise would open at the scroll position
    // of the last.
    page.clear();
    page.set_y(0);
    const action open_graph = [this] { app_.go_to(scene_name::es_graph); };
    add_heading_row(
        page, {.text = "INFO", .previous = open_graph, .next = open_graph, .swipe_margin = 0});
    add_infotiles(page, stats_tiles_top, tiles_of(figures, read_profile(files_).units));
  }

  scrolllistener scrolling_{view(), 150, 750, {.lowest = -110}};
  // Built on view() and not on the scrolled list, so that page.clear() leaves the title band and
  // its swipe listener alone while a swipe is being handled.
  exercise_switcher switcher_{view(), run_, [this] { buildexerciseinfo(); }};
};

}  // namespace

std::unique_ptr<scene> build_es_info(context& app) {
  return std::make_unique<es_info_screen>(app);
}

}  // namespace kovelta
