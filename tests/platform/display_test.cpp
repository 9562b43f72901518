/*
 * Checks the tree of drawn things together with its timers and its text fitting. The tests change
 * nodes directly and let simulated time pass with wait, so slides and timers run to exact moments.
 */
#include "support/display_test.h"

namespace kovelta {
namespace {

using display_tree = display_test;

TEST_F(display_tree, asks_for_a_repaint_only_when_something_changes) {
  text_node& text = root.add_text("00:00", top_left({1, 2}), {});
  shape_node& box = root.add_rect({0, 0, 5, 5}, white);
  // Taking the request also clears it, so the calls below start from a clean state. They set the
  // values already there, and the box is in front already.
  EXPECT_TRUE(display.take_repaint_request());

  text.set_text("00:00").move_to({1, 2}).set_opacity(1);
  box.set_fill(white).to_front();
  EXPECT_FALSE(display.take_repaint_request());
  text.set_text("00:01");
  EXPECT_TRUE(display.take_repaint_request());
}

TEST_F(display_tree, a_new_slide_replaces_the_running_one_and_leaves_no_timer) {
  group& list = root.add_group();
  list.slide_to_y(-1000, 1s);
  wait(100ms);
  EXPECT_LT(list.position().y, 0);

  list.slide_to_y(50, 100ms);
  // Long enough for the first slide to have ended too, had it still been running.
  wait(2s);
  EXPECT_EQ(list.position().y, 50);
  EXPECT_EQ(timers.next_due(), std::nullopt);
}

TEST_F(display_tree, a_timer_stops_with_its_owner_unless_it_is_adopted) {
  std::string fired;
  timer repeating = timers.every(10ms, [&] {
    fired += 'r';
    // The timer cancels itself from within its own callback, at 20 ms, well before the adopted one
    // fires at 50 ms.
    if (fired.size() == 2) repeating.cancel();
  });
  // The returned timer is destroyed at the end of this statement, which stops it before its 5 ms
  // are over.
  std::ignore = timers.after(5ms, [&] { fired += "dropped"; });
  timers.adopt(timers.after(50ms, [&] { fired += 'a'; }));
  wait(1s);
  EXPECT_EQ(fired, "rra");
  EXPECT_EQ(timers.running_timers(), 0U);
}

TEST_F(display_tree, a_text_shrinks_to_its_room_and_then_is_cut_short) {
  const text_style style{.size = 20, .width = 100};
  const text_figure shrunk = fit_text("Fourteen chars", style, metrics).drawn;
  EXPECT_EQ(shrunk.text, "Fourteen chars");
  EXPECT_LE(metrics.measure(shrunk.text, shrunk.type, {}).width, 100);

  // Far too long for shrinking alone, so the end is cut off and an ellipsis takes its place.
  const text_figure cut = fit_text(std::string(100'000, 'w'), style, metrics).drawn;
  EXPECT_THAT(cut.text, testing::EndsWith("w…"));
  EXPECT_LE(metrics.measure(cut.text, cut.type, {}).width, 100);
}

TEST_F(display_tree, an_image_name_never_reaches_beyond_the_shipped_images) {
  EXPECT_TRUE(root.has_image("custompic.jpg"));
  for (const char* name : {"", "nothing.svg", "../chest.txt", "../exercises/plank-1.svg"}) {
    EXPECT_FALSE(root.has_image(name)) << name;
  }
}

}  // namespace
}  // namespace kovelta
