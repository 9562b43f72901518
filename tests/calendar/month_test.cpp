/*
 * Checks the month page of the calendar: which days are ringed, filled or dimmed, how far the
 * arrows and swipes lead, which days open and what is tracked on the way. Today is 18 March 2026
 * throughout. Where a number occurs twice on the page, the tests rely on the order of the grid, in
 * which the earlier date comes first.
 */
#include "calendar_screen_test.h"
#include "widgets/palette.h"

namespace kovelta {
namespace {

using sample::bench, sample::training;
using testing::Contains, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty;

class calendar_month : public calendar_screen_test {
 protected:
  double next_arrow_opacity() { return all("suurnoolparem.png").at(0).opacity; }
  /// The band shows its number too.
  point todays_cell() { return box_of("18", 1).centre(); }
};

TEST_F(calendar_month, rings_trained_days_fills_today_and_dims_the_neighbouring_months) {
  // The training of March 2025 must leave no ring on the 12th, and two on one day make a single
  // ring.
  open_calendar(training(2025y / 3 / 12) + training(2026y / 2 / 24) + training(2026y / 3 / 10) +
                training(2026y / 3 / 10) + training(sample::today));

  EXPECT_THAT(ringed_days(), ElementsAre("24", "10", "18"));
  EXPECT_EQ(fill_at(todays_cell()), palette::teal);
  EXPECT_EQ(fill_at(box_of("10").centre()).alpha, 1);
  // The first 24 is that of February, dimmed but ringed; the second is that of March.
  EXPECT_EQ(all("24").at(0).opacity, 0.3);
  EXPECT_EQ(all("24").at(1).opacity, 1);
  EXPECT_NEAR(todays_cell().x, box_of("W").centre().x, 0.01);

  // Takes the first match, so this also shows that a day of the neighbouring month opens.
  tap("24");
  EXPECT_EQ(scene(), "cal_exercises");
  EXPECT_TRUE(shows("February 24, 2026"));
}

TEST_F(calendar_month, steps_by_arrow_and_swipe_but_never_past_the_current_month) {
  open_calendar(training(2025y / 1 / 15));
  EXPECT_EQ(next_arrow_opacity(), 0.01);

  // Thirteen taps lead from March 2026 to February 2025, and the swipe that follows to January.
  for (int step = 0; step < 13; ++step) tap("suurnoolvasak.png");
  drag({100, 208}, {200, 208});
  EXPECT_TRUE(shows("January 2025"));
  EXPECT_TRUE(shows("MARCH"));
  EXPECT_THAT(ringed_days(), ElementsAre("15"));
  drag({200, 300}, {100, 300});  // The grid takes no swipes.
  drag({200, 170}, {100, 170});
  tap("suurnoolparem.png");
  EXPECT_TRUE(shows("March 2025"));
  EXPECT_EQ(next_arrow_opacity(), 1);

  // Twelve taps reach March 2026; the thirteenth must do nothing.
  for (int step = 0; step < 13; ++step) tap("suurnoolparem.png");
  EXPECT_TRUE(shows("March 2026"));
  EXPECT_EQ(next_arrow_opacity(), 0.01);
  EXPECT_THAT(ringed_days(), IsEmpty());
}

TEST_F(calendar_month, opens_untrained_days_up_to_today_and_comes_back_at_the_current_month) {
  open_calendar();
  // Tomorrow, which cannot be opened.
  tap("19");
  EXPECT_EQ(scene(), "calendar");
  tap(todays_cell() + point{21, 21});  // A thumb need not hit the circle.
  EXPECT_THAT(texts(), ElementsAre("March 18, 2026", "No training"));

  back();
  tap("suurnoolvasak.png");
  tap("suurnoolvasak.png");
  // The page is January 2026, whose grid begins with 29 December, so the first 29 is not January's
  // own.
  tap("29");
  EXPECT_TRUE(shows("December 29, 2025"));
  back();
  EXPECT_TRUE(shows("March 2026"));
  back();
  EXPECT_EQ(scene(), "plan");
  // Looking at untrained days must not create a history.
  EXPECT_EQ(file("plan1log.txt"), "(missing)");
}

TEST_F(calendar_month, tracks_its_screens_and_every_phase_of_a_touch_on_a_day) {
  const std::string press = "event: userAction, button press, Calendar - ";
  open_calendar(training(2026y / 3 / 10) + bench() + training(2026y / 3 / 10));
  EXPECT_THAT(phone().take_tracked(), Contains("screen: calendar"));

  const point trained = box_of("10").centre();
  // Each of the three phases is tracked, but the day opens only when the finger is lifted.
  phone().down(trained);
  phone().move(trained + point{1, 1});
  EXPECT_EQ(scene(), "calendar");
  phone().up(trained);
  EXPECT_THAT(phone().take_tracked(),
              Contains(press + "done training on this day opened").Times(3));

  back();
  tap("11");
  tap("menuadd.png");
  const std::vector<std::string> tracked = phone().take_tracked();
  // A tap is a press and a release, hence two events. That the total is also two shows that the
  // add button tracks none.
  EXPECT_THAT(tracked, Contains(press + "did not have training routine on this day").Times(2));
  EXPECT_THAT(tracked, Contains(HasSubstr("event: ")).Times(2));
  EXPECT_THAT(tracked, Contains("screen: calendar empty - adding training"));
  EXPECT_THAT(tracked, Contains("screen: add training"));
}

}  // namespace
}  // namespace kovelta
