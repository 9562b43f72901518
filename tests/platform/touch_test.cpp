/*
 * Sends touches along paths of points and records which areas act. Handlers made by note append
 * their words to one string, which heard_from returns and empties after each touch, so an
 * expectation shows both who acted and in which order.
 */
#include "support/display_test.h"

namespace kovelta {
namespace {

constexpr rect left_box{0, 0, 100, 100};
constexpr rect right_box{100, 0, 100, 100};
constexpr point in_left{50, 50};
constexpr point in_right{150, 50};

class touches : public display_test {
 protected:
  action note(const std::string& what) {
    return [this, what] { heard_ += what + ";"; };
  }

  std::string heard_from(std::initializer_list<point> path) {
    // The path gives where the finger goes down, where it moves and, last, where it lifts.
    touch(path);
    return std::exchange(heard_, {});
  }

 private:
  std::string heard_;
};

// The release and the tap are looked up separately, so two different areas can answer one touch. A
// plain shape on top does not block them, and hidden areas or groups are passed over.
TEST_F(touches, each_kind_goes_to_its_topmost_taker_the_release_first) {
  root.add_touch_area(left_box).on_release(note("hidden release")).on_tap(note("hidden tap"));
  root.add_touch_area(left_box).on_release(note("release"));
  root.add_touch_area(left_box).on_tap(note("tap"));
  root.add_rect(left_box, white);
  root.add_group().set_shown(false).on_tap(note("unseen"));
  root.add_touch_area(left_box).on_tap(note("unseen")).set_shown(false);
  EXPECT_EQ(heard_from({in_left}), "release;tap;");
}

TEST_F(touches, a_touch_that_strayed_is_no_tap_even_when_it_comes_back) {
  root.add_touch_area(left_box).on_tap(note("tap"));
  // Ending about 8.5 away still makes a tap, while straying 20 away rules it out for the rest of
  // the touch.
  EXPECT_EQ(heard_from({in_left, {56, 56}}), "tap;");
  EXPECT_EQ(heard_from({in_left, {50, 70}, in_left}), "");
}

TEST_F(touches, a_button_acts_only_on_a_touch_that_begins_and_ends_on_it) {
  root.add_touch_area(left_box).on_release(note("left"));
  root.add_touch_area(right_box).on_release(note("right"));
  EXPECT_EQ(heard_from({in_left, in_right}), "");
  // Unlike a tap, a release survives the way out and back: only the first and the last point
  // count.
  EXPECT_EQ(heard_from({in_left, in_right, in_left}), "left;");
}

TEST_F(touches, a_drag_stays_with_its_area_wherever_it_goes) {
  point last;
  root.add_touch_area(left_box).on_drag([&](const touch_event& touch) { last = touch.at; });
  root.add_touch_area(right_box).on_release(note("button"));
  EXPECT_EQ(heard_from({in_left, in_right}), "");
  EXPECT_EQ(last, in_right);
}

TEST_F(touches, what_a_release_creates_or_removes_gets_no_tap) {
  group& layer = root.add_group();
  layer.add_touch_area(left_box).on_tap(note("removed"));
  // The handler removes the layer that holds its own area while it is still running, and a second
  // removal must do no harm. The area it creates lies under the finger but gets no tap until the
  // next touch.
  layer.add_touch_area(left_box).on_release([&] {
    layer.remove();
    layer.remove();
    root.add_touch_area(left_box).on_tap(note("created"));
  });
  EXPECT_EQ(heard_from({in_left}), "");
  EXPECT_EQ(heard_from({in_left}), "created;");
}

TEST_F(touches, an_interrupted_release_is_followed_by_no_tap) {
  // Interrupts the touch between its release and the tap that would follow on the same area.
  root.add_touch_area(left_box).on_release([this] { finger.interrupt(); }).on_tap(note("tap"));
  EXPECT_EQ(heard_from({in_left}), "");
}

}  // namespace
}  // namespace kovelta
