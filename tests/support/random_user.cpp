/*
 * Carries out one weighted random action on the phone for each act(), and throws when the app then
 * breaks a rule checked here. Every command goes to the script before the phone gets it, so a
 * failing run's script includes its last command. Each action is counted under the scene it ends
 * on, and that tally steers later taps away from well-known scenes. One seeded generator feeds all
 * draws, so adding or reordering a draw changes everything after it for a given seed.
 */
#include "support/random_user.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "common/numbers.h"
#include "common/text.h"

namespace kovelta {
namespace {

using namespace std::chrono_literals;

void require(bool holds, std::string_view what, std::string_view scene) {
  if (!holds) throw std::runtime_error(concat({what, " on ", scene}));
}

bool is_dim_layer(const drawn_object& object) {
  return object.box.width > 1000 && object.box.height > 1000;
}

bool looks_touchable(const drawn_object& object) {
  const auto* const shape = std::get_if<shape_figure>(&object.look);
  return shape == nullptr || (shape->kind == shape_kind::circle && shape->outline.width > 0);
}

/// The most timers that a screen runs while nothing moves.
std::size_t timers_of(std::string_view scene) {
  return scene == "training" || scene == "training2" || scene == "select" ? 1 : 0;
}

}  // namespace

void random_user::act() {
  const auto field = phone_.field();
  // Each chance is drawn only if the ones above it failed, so the percentages apply to what is
  // left: without a field, back gets 3%, a pause 4% of the other 97, and a drag about 9.3%
  // overall.
  if (phone_.shown_alert()) {
    answer_alert();
  } else if (field && chance(50)) {
    use_keyboard(*field);
  } else if (chance(3)) {
    press_back();
  } else if (chance(4)) {
    pause();
  } else if (chance(10)) {
    // Drawn in its own statement because the evaluation order of function arguments is not fixed,
    // and a seed must give the same drag with every compiler.
    const point from = anywhere();
    drag(from, anywhere());
  } else {
    chance(90) ? tap_something_on_show() : tap(anywhere());
  }

  phone_.take_tracked();
  ++actions_on_[std::string(phone_.scene())];
  require(phone_.idle_timer_enabled() || phone_.scene() == "training2", "the display is kept lit",
          phone_.scene());
}

void random_user::answer_alert() {
  const alert& shown = phone_.shown_alert().value();
  const bool exits = shown.message.ends_with("exit Kovelta?");
  const bool destroys = shown.message.ends_with("delete this training plan?");
  // For an exit the right side is not evaluated, so no number is drawn. Declining presses the last
  // button and accepting the first, which are the same when there is only one.
  const bool declines = exits || chance(destroys ? 85 : 25);
  const int button = declines ? static_cast<int>(shown.buttons.size()) : 1;
  script_.print("answer " + std::to_string(button));
  phone_.answer(button);
}

void random_user::use_keyboard(const field_state& field) {
  static constexpr std::array entries{
      "5",      "12",   "62.5", "0",    ",",        "99999", "-3e9",
      "weight", "date", "a|b",  "õ€💪", " padded ", "|",     "Wide Words Written Without Pause"};
  if (!phone_.can_type()) return tap(field.box.centre());
  if (chance(20)) {
    script_.print("submit");
    phone_.submit();
  } else if (chance(20)) {
    script_.print("erase");
    phone_.erase();
  } else {
    const std::string_view entry = entries.at(random_.draw(entries.size()) - 1);
    script_.print(concat({"type ", entry}));
    phone_.type(entry);
  }
}

void random_user::press_back() {
  const std::string_view before = phone_.scene();
  // On the menu or behind a dim layer, the key must neither change the scene nor raise an alert;
  // elsewhere it must do one of them at once. An alert already on show would count as a reaction,
  // so callers press only without one.
  const bool may_wait = before == "menu" || std::ranges::any_of(phone_.objects(), is_dim_layer);
  script_.print("back");
  phone_.back();
  const bool acted = phone_.scene() != before || phone_.shown_alert();
  require(acted != may_wait, acted ? "the back key acts too soon" : "the back key is dead", before);
}

void random_user::pause() {
  if (chance(50)) return wait(milliseconds(random_.draw(1500)));

  wait(5s);  // Outlasts every delay and glide.
  const std::size_t timers = phone_.events().timers.running_timers();
  require(timers <= timers_of(phone_.scene()), "a timer is left behind", phone_.scene());
  if (timers == 0 && chance(10)) wait(std::chrono::hours(random_.draw(48)));
}

void random_user::tap(point at) {
  finger("down", &simulated_phone::down, at);
  if (chance(20)) {
    at = at + point{random_.draw(9) - 5.0, random_.draw(9) - 5.0};
    finger("move", &simulated_phone::move, at);
  }
  if (chance(1) && !phone_.shown_alert()) press_back();  // With the finger still down.
  finger("up", &simulated_phone::up, at);
}

void random_user::drag(point from, point to) {
  constexpr int moves = 4;
  finger("down", &simulated_phone::down, from);
  for (int move = 1; move <= moves; ++move) {
    wait(milliseconds(random_.draw(60) - 1));
    finger("move", &simulated_phone::move, from + (to - from) * (1.0 * move / moves));
  }
  finger("up", &simulated_phone::up, to);
}

void random_user::wait(milliseconds time) {
  script_.print("wait " + std::to_string(time.count()));
  phone_.wait(time);
}

void random_user::finger(std::string_view command, void (simulated_phone::*phase)(point),
                         point at) {
  // Rounded before both uses, so that the script names exactly the point that the phone is given.
  at = {std::round(at.x), std::round(at.y)};
  script_.print(concat({command, " ", number_text(at.x), " ", number_text(at.y)}));
  (phone_.*phase)(at);
}

/// Of three texts, images or rings in front of the user, the least tried that leads to the least
/// seen.
void random_user::tap_something_on_show() {
  auto objects = phone_.objects();
  // base() of the reverse search points just past the frontmost dim layer, so that layer and all
  // behind it go: A, dim, B leaves B. With no such layer it equals begin() and nothing goes.
  objects.erase(objects.begin(),
                std::ranges::find_if(objects.rbegin(), objects.rend(), is_dim_layer).base());
  std::erase_if(objects, [](const drawn_object& object) {
    return !looks_touchable(object) || !content_area.contains(object.box.centre());
  });
  if (objects.empty()) return;

  const auto experience_with = [this](const drawn_object* object) -> experience& {
    return controls_[concat({phone_.scene(), label_of(*object)})];
  };
  const auto dullness = [&](const drawn_object* object) {
    const experience& known = experience_with(object);
    const auto visited = actions_on_.find(known.led_to);
    const bool leads_away = visited != actions_on_.end() && known.led_to != phone_.scene();
    // Whole division: a control tapped twice that led to another scene with 120 actions scores 2 +
    // 2 = 4.
    return known.taps + (leads_away ? visited->second / 50 : 0);
  };
  const auto any = [&] { return &objects[random_.draw(static_cast<int>(objects.size())) - 1]; };
  const drawn_object* chosen = std::ranges::min({any(), any(), any()}, {}, dullness);

  // Looked up before the tap, because the key holds the scene that the tap may leave. The
  // reference stays valid, as a std::map does not move its entries.
  experience& known = experience_with(chosen);
  tap(chosen->box.centre());
  known = {known.taps + 1, std::string(phone_.scene())};
}

point random_user::anywhere() {
  return {random_.draw(340) - 10.0, random_.draw(500) - 10.0};
}

}  // namespace kovelta
