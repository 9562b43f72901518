/*
 * Shows one day's training totals as tiles under the day's heading. Construction does all the
 * reading: it takes the history, adds up the day in `globaldate`, and passes the exercise ids from
 * those totals to the search for records. `globaldate` must therefore be set before the screen is
 * built. The last tile counts the records and opens the list of them.
 */
#include <array>

#include "calendar/day_heading.h"
#include "calendar/screens.h"
#include "calendar/trained_day.h"
#include "common/durations.h"
#include "common/text.h"
#include "widgets/infotile.h"
#include "widgets/recordsoverlay.h"
#include "widgets/screen.h"

namespace kovelta {
namespace {

constexpr double tiles_top = 120;

infotile records_tile(std::size_t records, const action& open) {
  constexpr std::string_view icon = "icon4.png";
  if (records == 0) return {icon, "No Records", "-", open};
  if (records == 1) return {icon, "1 Record", "View Record", open};
  return {icon, std::to_string(records) + " Records", "View Records", open};
}

/// The totals and the personal records of the day `globaldate`.
class cal_summary_screen final : public screen {
 public:
  explicit cal_summary_screen(context& app) : screen(app) {
    const history past = read_history(files_, run_.globalvariable);
    const day_totals totals = readdaytotals(past, run_.globaldate);
    records_ = finddayrecords(past, run_.globaldate, totals.exercise_ids);

    add_day_heading(app_, view(), totals.trainings, tab_side::right);
    add_tiles(totals);
  }

 private:
  // The records tile's action runs long after this function has returned, so it captures `this`
  // and reads the members `records_` and `units_` rather than locals.
  void add_tiles(const day_totals& totals) {
    // The weight shows the text it was saved with, so "82.50" keeps its zero, where number_text
    // would write 82.5.
    const std::array tiles{
        infotile{"icon3.png", "Exercises", std::to_string(totals.exercises)},
        infotile{"icon1.png", "Kcal. Burnt", number_text(totals.calories)},
        infotile{"icon2.png", "Duration",
                 totals.duration ? durationtext(*totals.duration, duration_form::plain) : "none"},
        infotile{"icon5.png", "Weight",
                 totals.weight ? concat({totals.weight->text, " ", mass_unit(units_)}) : "-"},
        records_tile(records_.size(), [this] { records_list_.recordsfunction(records_, units_); }),
    };
    add_infotiles(view(), tiles_top, tiles);
  }

  const unit_system units_ = read_profile(files_).units;
  std::vector<personal_record> records_;
  // Initialised before the constructor's body runs, so the overlay receives the view ahead of the
  // heading and the tiles.
  recordsoverlay records_list_{app_, view(), "Previous"};
};

}  // namespace

std::unique_ptr<scene> build_cal_summary(context& app) {
  return std::make_unique<cal_summary_screen>(app);
}

}  // namespace kovelta
