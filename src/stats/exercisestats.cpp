/*
 * Lists the exercises of a plan's history under muscle headers and opens the info page of the one
 * tapped. The constructor also writes their ids to run_.exercisearray in list order, which is the
 * order that swipes on the info and graph pages follow later. Tapping a row stores its id in
 * run_.identity before the scene changes, as the next page reads it from there.
 */
#include "stats/exercise_figures.h"
#include "stats/screens.h"
#include "widgets/screen.h"
#include "widgets/sectionlist.h"
#include "widgets/statscarousel.h"

namespace kovelta {
namespace {

/// The seven headers alone are enough for the list to move.
constexpr scroll_range list_range{
    .moves_from = 5, .lowest = 50, .per_row = sectionlist::slot_height};

/// Every exercise that the plan's history holds, by muscle.
class exercisestats_screen final : public screen {
 public:
  explicit exercisestats_screen(context& app) : screen(app) {
    app.track_screen("Execrises stats");
    run_.identity = 0;
    run_.exercisearray.clear();
    for (const auto& section : exercises_) {
      for (const catalogueline& exercise : section) run_.exercisearray.push_back(exercise.id);
    }

    // Sections are added in the order of `muscles`, because add_rows uses the section number as an
    // index into both `muscles` and exercises_.
    for (const muscle trained : muscles) sections_.add_section(muscle_title(trained));
    add_stats_band(view(), app, tab_side::right);
  }

 private:
  void add_rows(std::size_t section) {
    const name_lines lines = muscles[section] == muscle::chest ? name_lines::two : name_lines::one;
    for (const catalogueline& exercise : exercises_[section]) {
      add_exercise_row(sections_.add_slot(section), exercise, 190, lines)
          .on_tap([this, id = exercise.id] { openexerciseinfo(id); });
    }
  }

  void openexerciseinfo(std::int64_t id) {
    run_.identity = id;
    app_.go_to(scene_name::es_info);
  }

  // The order of these members matters: sections_ is built on scrolling_, and its callback reads
  // exercises_.
  const exercises_by_muscle exercises_ =
      trained_exercises(read_history(files_, run_.globalvariable));
  scrolllistener scrolling_{view(), stats_band_edge, 670, list_range};
  sectionlist sections_{scrolling_, 85, [this](std::size_t section) { add_rows(section); }};
};

}  // namespace

std::unique_ptr<scene> build_exercisestats(context& app) {
  return std::make_unique<exercisestats_screen>(app);
}

}  // namespace kovelta
