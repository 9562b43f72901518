/*
 * Plays finger gestures on a bare display and checks where the list comes to rest or which
 * callbacks run. The list tests set the row count first, since it decides whether and how far the
 * list moves, and wait after the touch because a glide takes time. The swipe test lays a strip
 * over an arrow, so both compete for one touch.
 */
#include "support/display_test.h"
#include "widgets/scrolllistener.h"
#include "widgets/swipelistener.h"

namespace kovelta {
namespace {

class scrolling_list : public display_test {
 protected:
  double position() const { return scrolling.list().position().y; }

  scrolllistener scrolling{root, 70, 380, {.moves_from = 5, .lowest = -30, .per_row = 70}};
};

// The first move only sets the starting point: its 20 are not counted, the next 25 are.
TEST_F(scrolling_list, follows_the_finger_from_its_second_move_if_it_has_enough_rows) {
  for (const auto& [rows, expected] : {std::pair{4, 0}, {5, -25}}) {
    scrolling.set_row_count(rows);
    touch({{100, 300}, {100, 280}, {100, 255}});
    wait(1s);
    EXPECT_EQ(position(), expected);
  }
}

// The glide adds speed times 200, held between 0 and -30 - 70 * (8 - 5) = -240. From -20 a speed
// of -0.4 leads to -100; from -50 a speed of -2 would lead to -450.
TEST_F(scrolling_list, glides_on_by_the_speed_of_the_gesture_within_its_bounds) {
  struct fling {
    double from, speed, to;
  };
  scrolling.set_row_count(8);
  for (const fling each :
       {fling{-50, -2, -240}, {-20, -0.4, -100}, {-100, 0.6, 0}, {-900, 0, -240}}) {
    scrolling.list().set_y(each.from);
    touch({{100, 300}, {100, 300 + each.speed * 100}}, 100ms);
    wait(200ms);
    EXPECT_DOUBLE_EQ(position(), each.to);
  }
}

// At 0.8 per millisecond the list would glide 160 if this did not count as a tap.
TEST_F(scrolling_list, a_wobbling_tap_on_a_row_flings_nothing) {
  scrolling.set_row_count(8);
  bool tapped = false;
  scrolling.list().add_rect({0, 280, 320, 55}, white).on_tap([&] { tapped = true; });
  touch({{100, 300}, {100, 292}}, 10ms);
  wait(1s);
  EXPECT_TRUE(tapped);
  EXPECT_EQ(position(), 0);
}

using swipe_strip = display_test;

TEST_F(swipe_strip, a_wobbling_tap_on_an_arrow_steps_once_the_arrows_way) {
  std::string steps;
  root.add_touch_area({0, 0, 40, 60}).on_tap([&] { steps += "arrow;"; });
  add_swipelistener(root, {0, 0, 320, 60}, {[&] { steps += "right;"; }, [&] { steps += "left;"; }});
  touch({{20, 30}, {17, 30}});
  touch({{20, 30}, {200, 400}});
  // A cancelled touch is no swipe, though it went 100 to the left.
  finger.down({200, 30});
  finger.move({100, 30});
  finger.cancel();
  EXPECT_EQ(steps, "arrow;right;");
}

}  // namespace
}  // namespace kovelta
