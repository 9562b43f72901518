/*
 * Draws the plan's history as month pages, on which trained days are ringed and open their
 * exercises. The constructor builds the fixed parts once and ends with drawmonth, which clears and
 * refills the grid's own group at each change of month. Arrows and swipes share the same two step
 * functions. Releasing a touch on a day stores it in `globaldate` and goes to that day's screen.
 * The set of trained days is read once, when the screen is made.
 */
#include <unordered_set>

#include "calendar/captions.h"
#include "calendar/month_grid.h"
#include "calendar/screens.h"
#include "common/text.h"
#include "datafiles/history.h"
#include "widgets/frame.h"
#include "widgets/palette.h"
#include "widgets/screen.h"
#include "widgets/swipelistener.h"

namespace kovelta {
namespace {

constexpr double band_edge = 140;
constexpr double month_row_y = 172;
constexpr double weekday_row_y = 208;
constexpr rect month_strip = swipe_strip(150, 220);

/// Six rows of these fill all that the swipe strip leaves of the screen.
constexpr extent cell_size{45, 43};
constexpr double circle_radius = 18;
constexpr rgba unseen = palette::teal.with_alpha(1);

// Columns run from 0 to 6. Column 3 falls on centre_x, and column 0 lies 3 * 45 = 135 to its left.
constexpr double column_x(int column) {
  constexpr int middle_column = days_per_week / 2;
  return centre_x + (column - middle_column) * cell_size.width;
}

constexpr point cell_centre(int cell) {
  const int row = cell / days_per_week;
  return {column_x(cell % days_per_week), month_strip.bottom() + (row + 0.5) * cell_size.height};
}

// Days are held as text keys, so a lookup must format its day with `datekey` too. Several
// trainings on one day share an entry.
std::unordered_set<std::string> trained_datekeys(const history& past) {
  std::unordered_set<std::string> keys;
  for (const trainingrecord& training : past.trainings()) keys.insert(training.datekey);
  return keys;
}

/// The plan's history, one month at a time.
class calendar_screen final : public screen {
 public:
  explicit calendar_screen(context& app) : screen(app) {
    app_.track_screen("calendar");
    add_today();
    add_month_row();
    add_weekday_letters();
    grid_ = &view().add_group();
    // Comes last because drawmonth writes through the pointers to the label, the next arrow and
    // the grid, which are null until the steps above have set them.
    drawmonth(current_month_);
  }

 private:
  void add_today() {
    add_headerbar(view(), band_edge);
    const text_node& title = add_title(view(), upper_case(monthname(today_.month())), 25);
    const rect underline = top_centre({centre_x, 44}).box_of({title.text_width(), 0});
    view().add_line({underline.origin(), {underline.right(), underline.top}}, {.width = 2});
    add_title(view(), day_number(today_), 72, 92);
  }

  void add_month_row() {
    const action previous = [this] { showpreviousmonth(); };
    const action next = [this] { shownextmonth(); };
    add_swipelistener(view(), month_strip,
                      {.finger_moved_right = previous, .finger_moved_left = next});
    month_label_ = &view().add_text("", centred({centre_x, month_row_y}), {.size = 20});
    add_arrow("suurnoolvasak.png", column_x(0), previous);
    next_arrow_ = &add_arrow("suurnoolparem.png", column_x(days_per_week - 1), next);
  }

  // Taps go to a separate area of 80 by 56, while the node returned is just the image. Fading the
  // arrow in drawmonth therefore does not stop its taps; shownextmonth has to turn them down.
  node& add_arrow(std::string_view image, double x, const action& step) {
    const placement place = centred({x, month_row_y});
    view().add_touch_area(place.box_of({80, 56})).on_tap(step);
    return view().add_image(image, place, 0.2);
  }

  void add_weekday_letters() {
    int column = 0;
    // Starts on Monday, as month_grid does; the two must agree for the letters to stand over their
    // days.
    for (const std::string_view letter : {"M", "T", "W", "T", "F", "S", "S"}) {
      view().add_text(letter, centred({column_x(column++), weekday_row_y}),
                      {.size = 13, .colour = palette::quiet_text});
    }
  }

  void drawmonth(std::chrono::year_month month) {
    // Set before the cells are added, since add_cell compares each day with it to fade those of
    // the neighbouring months.
    shown_month_ = month;
    month_label_->set_text(month_caption(month));
    next_arrow_->set_opacity(month == current_month_ ? 0.01 : 1);
    grid_->clear();
    int cell = 0;
    for (const date day : month_grid(month)) add_cell(day, cell_centre(cell++));
  }

  void add_cell(date day, point centre) {
    const bool trained = trained_days_.contains(datekey(day));
    shape_node& circle = grid_->add_circle(centre, circle_radius, unseen);
    if (trained) circle.set_outline({.width = 3, .colour = palette::teal});
    // Today's fill keeps clear of a ring, which would be lost in it.
    if (day == today_) grid_->add_circle(centre, circle_radius - (trained ? 4 : 0), palette::teal);
    // Comparing months without years is enough, because a page reaches just a few days beyond its
    // own month.
    grid_->add_text(day_number(day), centred(centre), {.size = 17})
        .set_opacity(day.month() == shown_month_.month() ? 1 : 0.3);

    // Untrained days after today take no touch, nor those before any day that a history can name.
    if (!trained && (day > today_ || day < first_keyed_day)) return;
    // Both texts are literals, so the pointer that the touch handler captures stays valid after
    // this function returns.
    const char* const event = trained ? "Calendar - done training on this day opened"
                                      : "Calendar - did not have training routine on this day";
    grid_->add_touch_area(centred(centre).box_of(cell_size))
        .on_release([this, day, trained] { trained ? opentrainedday(day) : openemptyday(day); },
                    [this, event] { app_.track_press(event); });
  }

  // Month arithmetic carries the year: one step back from January 2026 is December 2025.
  void showpreviousmonth() { drawmonth(shown_month_ - std::chrono::months(1)); }

  // Testing for equality is enough to stop at the current month, since the page starts there and
  // moves one month at a time.
  void shownextmonth() {
    if (shown_month_ != current_month_) drawmonth(shown_month_ + std::chrono::months(1));
  }

  void opentrainedday(date day) { open_day(day, scene_name::cal_exercises); }
  void openemptyday(date day) { open_day(day, scene_name::cal_empty); }

  void open_day(date day, scene_name day_screen) {
    // Must precede go_to, because a day's screen can read the date while it is being constructed,
    // as the summary does.
    run_.globaldate = day;
    app_.go_to(day_screen);
  }

  const std::unordered_set<std::string> trained_days_ =
      trained_datekeys(read_history(files_, run_.globalvariable));
  const std::chrono::year_month current_month_ = today_.year() / today_.month();
  // Has to stay declared after `current_month_`, which it copies: members are initialised in the
  // order of their declaration.
  std::chrono::year_month shown_month_ = current_month_;
  // This pointer and the two below refer to nodes added to the view. The constructor sets them,
  // and drawmonth uses them unchecked.
  text_node* month_label_ = nullptr;
  node* next_arrow_ = nullptr;
  group* grid_ = nullptr;
};

}  // namespace

std::unique_ptr<scene> build_calendar(context& app) {
  return std::make_unique<calendar_screen>(app);
}

}  // namespace kovelta
