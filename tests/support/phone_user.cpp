/*
 * Finds things among the objects that the simulated phone draws and turns a user's actions into
 * touches on them. Lookups by label go through all(), and box_of() turns a missing label into an
 * error. Each call reads the display afresh, so nothing found earlier is kept.
 */
#include "support/phone_user.h"

#include <algorithm>
#include <stdexcept>

#include "common/text.h"

namespace kovelta {

std::vector<std::string> phone_user::texts() {
  std::vector<std::string> found;
  for (const drawn_object& object : phone().objects()) {
    if (const auto* text = std::get_if<text_figure>(&object.look)) found.push_back(text->text);
  }
  return found;
}

std::vector<std::string> phone_user::labels() {
  std::vector<std::string> found;
  for (const drawn_object& object : phone().objects()) found.push_back(label_of(object));
  std::erase(found, "");
  return found;
}

std::vector<drawn_object> phone_user::all(std::string_view label) {
  auto found = phone().objects();
  std::erase_if(found, [label](const drawn_object& object) { return label_of(object) != label; });
  return found;
}

rect phone_user::box_of(std::string_view label, std::size_t index) {
  const auto found = all(label);
  if (index < found.size()) return found[index].box;
  throw std::runtime_error(concat({"no '", label, "' on ", scene(), ": ", join(labels(), " | ")}));
}

// Objects come from back to front, so the last match is the topmost. Shapes made of points are
// passed over, since their box says little about what they cover.
rgba phone_user::fill_at(point at) {
  rgba fill = no_fill;
  for (const drawn_object& object : phone().objects()) {
    const auto* shape = std::get_if<shape_figure>(&object.look);
    if (shape != nullptr && shape->points.empty() && object.box.contains(at)) fill = shape->fill;
  }
  return fill;
}

std::string phone_user::alert_message() {
  return phone().shown_alert().value_or(alert{}).message;
}

void phone_user::tap(point at) {
  phone().down(at);
  phone().up(at);
}

void phone_user::drag(point from, point to, milliseconds time) {
  constexpr int moves = 10;
  phone().down(from);
  for (int move = 1; move <= moves; ++move) {
    wait(time / moves);
    // The cast keeps the fraction from being cut to 0 before the last move. By default, the ten
    // moves come 50 ms apart and the tenth lands on `to`.
    phone().move(from + (to - from) * (static_cast<double>(move) / moves));
  }
  phone().up(to);
  wait(1s);
}

bool phone_user::offers(std::string_view button) {
  const auto buttons = phone().shown_alert().value_or(alert{}).buttons;
  return std::ranges::find(buttons, button) != buttons.end();
}

void phone_user::answer(std::string_view button) {
  const auto buttons = phone().shown_alert().value_or(alert{}).buttons;
  const auto found = std::ranges::find(buttons, button);
  if (found == buttons.end()) throw std::runtime_error(concat({"no alert offers ", button}));
  // The phone counts buttons from 1, so the second one is answered with 2.
  phone().answer(static_cast<int>(found - buttons.begin()) + 1);
}

// Throws std::bad_optional_access while no field is open. The tap comes first, as a user's would,
// to reach the field before typing.
void phone_user::type(std::string_view text) {
  tap(phone().field().value().box.centre());
  phone().type(text);
}

void phone_user::enter_number(std::string_view number) {
  type(number);
  tap("bluetick.png");
}

void phone_user::enter_text(std::string_view text) {
  type(text);
  phone().submit();
}

}  // namespace kovelta
