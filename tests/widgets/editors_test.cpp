/*
 * Enters numbers and text through the phone's touches and keys, then checks the field, the alert
 * and what the form shows afterwards. The number tests begin with the weight editor already open
 * over a stored plan, while the text tests launch and open the overlay themselves. Typing changes
 * only the field until the entry is taken, so closing the editor brings back the stored value.
 */
#include <cmath>
#include <numbers>

#include "support/screen_test.h"

// The number editor and the text overlay, as the profile form opens them.

namespace kovelta {
namespace {

class number_editor : public screen_test {
 protected:
  void SetUp() override {
    launch_with_plan({sample::bench()});
    tap("menuprofile.png");
    tap("Weight (kg)");
  }

  /// Drags the knob from where it rests; clockwise for a positive angle.
  void turn(int degrees) {
    const auto on_ring = [](int angle) {
      const double radians = angle * std::numbers::pi / 180;
      return point{160 + 100 * std::cos(radians), 240 + 100 * std::sin(radians)};
    };
    phone().down(on_ring(0));
    // Small steps tell which way round the finger goes: 270 is made in moves of 15 degrees, as one
    // jump to its end would look the same as -90.
    for (int step = 1; step <= 18; ++step) phone().move(on_ring(degrees * step / 18));
    phone().up(on_ring(degrees));
  }

  // The tap outside the editor drops what was typed, so the next case starts from the stored
  // weight.
  void reopen() {
    tap(point{5, 5});
    tap("Weight (kg)");
  }
};

// A comma counts as a point and a second point is dropped, so "1,2.5" becomes 1.25.
TEST_F(number_editor, takes_digits_and_one_point_in_place_of_the_old_value) {
  const std::pair<std::string, std::string> cases[] = {
      {"7", "7"}, {"075", "075"}, {"x-8a2", "82"}, {"1,2.5", "1.25"}, {"9999.4", "9999.4"}};
  for (const auto& [typed, shown] : cases) {
    reopen();
    type(typed);
    EXPECT_EQ(field_text(), shown);
    EXPECT_EQ(alert_message(), "");
  }
}

TEST_F(number_editor, keeps_four_digits_and_shows_zero_for_none) {
  type("12345");
  EXPECT_EQ(alert_message(), "Input number has to be less than 10000");
  answer("OK");
  EXPECT_EQ(field_text(), "1234");
  for (int digit = 0; digit < 4; ++digit) phone().erase();
  EXPECT_EQ(field_text(), "0");
}

// A step is 0.5, so 80 reaches 81 in two. From 999 and 0.8 only the first step counts, as the
// second would give 1000 or -0.2.
TEST_F(number_editor, steps_within_its_limits_and_stays_open) {
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"80", "+", "81"}, {"999", "+", "999.5"}, {"0.8", "-", "0.3"}};
  for (const auto& [start, sign, twice] : cases) {
    reopen();
    type(start);
    tap(sign);
    tap(sign);
    EXPECT_EQ(field_text(), twice);
    EXPECT_FALSE(phone().field()->focused);
  }
}

// Here 270 degrees make 16 units and the fraction stays: 82.5 becomes 98.5.
TEST_F(number_editor, turns_by_whole_units_between_zero_and_the_guard) {
  type("82.5");
  turn(270);
  EXPECT_EQ(field_text(), "98.5");

  reopen();
  type("3");
  turn(-270);
  EXPECT_EQ(field_text(), "0");

  reopen();
  type("998");
  turn(270);
  EXPECT_EQ(alert_message(), "Input number has to be less than 1000");
  EXPECT_EQ(field_text(), "999");
}

TEST_F(number_editor, only_the_dim_background_cancels_and_the_back_key_waits) {
  type("99");
  back();
  tap(point{160, 160});
  EXPECT_TRUE(shows("bluetick.png"));

  // This tap closes the editor without taking the 99: the form stays open and still shows 80.
  tap("checkvalge.png");
  EXPECT_EQ(scene(), "level1");
  EXPECT_FALSE(phone().field());
  EXPECT_TRUE(shows("80"));
  back();
  EXPECT_EQ(scene(), "pealeht");
}

using text_overlay = screen_test;

TEST_F(text_overlay, limits_characters_and_drops_line_breaks) {
  launch();
  tap("Forename");
  std::string full;
  // This letter takes two bytes in UTF-8, so 28 of them fit only if characters are counted.
  for (int count = 0; count < 28; ++count) full += "õ";
  phone().type("\n\t" + full);
  EXPECT_EQ(alert_message(), "");
  phone().type("x");
  EXPECT_EQ(alert_message(), "Input text cannot exceed 28 characters");
  answer("OK");
  phone().submit();
  EXPECT_TRUE(shows(full));
}

TEST_F(text_overlay, an_empty_or_cancelled_entry_keeps_the_text) {
  launch();
  tap("E-mail");
  EXPECT_EQ(phone().field()->placeholder, "E-mail");
  phone().submit();

  tap("E-mail");
  type("someone");
  tap("Insert your email");
  EXPECT_TRUE(phone().field());
  tap(point{160, 400});
  EXPECT_FALSE(phone().field());
  EXPECT_TRUE(shows("E-mail"));
}

}  // namespace
}  // namespace kovelta
