#include "datafiles/catalogue.h"
#include "datafiles/routines.h"
#include "planeditor/editor_list.h"
#include "planeditor/exercise_lookup.h"
#include "planeditor/screens.h"
#include "widgets/frame.h"
#include "widgets/screen.h"

namespace kovelta {
namespace {

constexpr double name_width = 155;

/// The ring at the end of a row, with a tick when the routine holds the row's exercise.
void add_mark(group& slot, bool ticked) {
  slot.add_image("ring.png", centred(sectionlist::row_end), 0.2);
  if (ticked) slot.add_image("ok.png", centred(sectionlist::row_end), 0.2);
}

/// The routine editor: the catalogue by muscle group, with what the routine holds ticked.
class maketraining_screen final : public screen {
 public:
  explicit maketraining_screen(context& app) : screen(app) {
    run_.globalexercisenumber = 0;
    // The plan now exists, so the plan editor must not begin another.
    if (run_.globalroute == editor_route::uus) run_.globalroute = editor_route::vana;

    buildgroupheaders();
    add_headerbar(view()).stop_taps();
    add_title(view(), routine_title(routine_.number));
    add_bottombar(view());
    add_bar_button(view(), "customnew.png", bar_left).on_tap([this] { customfunction(); });
    add_bar_button(view(), "checkvalge.png", bar_right).on_tap([this] { okayfunction(); });
  }

 private:
  void buildgroupheaders() {
    for (const muscle_group group : muscle_groups) list_.sections.add_section(group_title(group));
  }

  void draw_rows(std::size_t section) {
    const auto held = read_routine(files_, routine_);
    std::size_t number = 0;
    for (const auto& exercise : read_catalogue(app_.device.shipped, muscle_groups[section])) {
      group& slot = list_.sections.add_slot(section);
      add_exercise_row(slot, exercise, name_width).on_tap([this, section, row = ++number] {
        togglebox(section, row);
      });
      add_mark(slot, checkinroutine(held, exercise.name));
    }
  }

  /// Opens the detail of a section's exercise, counted from 1.
  void togglebox(std::size_t section, std::size_t number) {
    run_.globalexercisegroup = muscle_groups[section];
    run_.globalexercisenumber = number;
    app_.open_above(scene_name::select);
    visited_section_ = section;
  }

  void on_uncovered() override { list_.sections.open(visited_section_); }

  void customfunction() { app_.go_to(scene_name::custom); }
  void okayfunction() { app_.go_to(scene_name::make); }

  const routine_key routine_{run_.plannumber, run_.daynumber};
  editor_list list_{view(), [this](std::size_t section) { draw_rows(section); }};
  std::size_t visited_section_ = 0;  ///< Whose ticks the exercise detail may have changed.
};

}  // namespace

std::unique_ptr<scene> build_maketraining(context& app) {
  return std::make_unique<maketraining_screen>(app);
}

}  // namespace kovelta
