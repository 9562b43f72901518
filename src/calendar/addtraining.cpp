/*
 * Shows a row for each routine of the plan being viewed, and a tap on one begins a training with
 * it for a past day. The rows go into a scrolling list and the header over it. The choice travels
 * to the training screen through the shared named values, not through arguments.
 */
#include "calendar/captions.h"
#include "calendar/screens.h"
#include "datafiles/routines.h"
#include "widgets/frame.h"
#include "widgets/palette.h"
#include "widgets/screen.h"
#include "widgets/scrolllistener.h"

namespace kovelta {
namespace {

constexpr double band_edge = 40;
constexpr double list_top = 70;
constexpr double row_pitch = 75;
constexpr rect row_box{0, 0, content_area.width, 60};

/// Choosing the routine of a training that is added to the day `globaldate`.
class addtraining_screen final : public screen {
 public:
  explicit addtraining_screen(context& app) : screen(app) {
    app_.track_screen("add training");
    const int routines = routine_count(files_, run_.globalvariable);
    // Routines count from 1; a plan without any gives an empty list.
    for (int number = 1; number <= routines; ++number) add_row(number);
    scroll_.set_row_count(routines);

    // Added after the list, so that rows scroll away beneath the bar, which also keeps taps on it
    // from reaching them.
    add_headerbar(view(), band_edge).stop_taps();
    add_title(view(), "Select routine", 22, band_edge / 2);
  }

 private:
  void add_row(int number) {
    // Row 1 starts at 70 and row 3 at 70 + 2 * 75 = 220. The pitch leaves 15 between rows of
    // height 60.
    group& row = scroll_.list().add_group({0, list_top + (number - 1) * row_pitch});
    const double middle = row_box.centre().y;
    row.add_rect(row_box, palette::teal).on_tap([this, number] { selectroutinefunction(number); });
    row.add_line({{centre_x, 8}, {centre_x, row_box.height - 8}}, {.width = 1});
    row.add_text("Routine " + std::to_string(number), centred({row_box.width * 0.25, middle}),
                 {.size = 22});
    row.add_text(routinedescription(read_routine(files_, {run_.globalvariable, number})),
                 centred({row_box.width * 0.75, middle}),
                 {.align = alignment::centre, .width = 144, .height = 54});
  }

  void selectroutinefunction(int number) {
    // All three are set before go_to(), because the training screen is built within that call and
    // `firstopen` is looked at during the build.
    run_.routinenumber = number;
    run_.firstopen = true;
    run_.addtopast = true;
    app_.go_to(scene_name::training);
  }

  // As a member it is built before the constructor's body runs, so add_row() can already use it
  // there.
  scrolllistener scroll_{
      view(), 50, backdrop.bottom(), {.moves_from = 6, .lowest = -40, .per_row = row_pitch}};
};

}  // namespace

std::unique_ptr<scene> build_addtraining(context& app) {
  return std::make_unique<addtraining_screen>(app);
}

}  // namespace kovelta
