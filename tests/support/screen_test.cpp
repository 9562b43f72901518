#include "support/screen_test.h"

#include <algorithm>
#include <stdexcept>

#include "common/overloaded.h"
#include "common/text.h"

namespace kovelta {

std::string label_of(const drawn_object& object) {
  return std::visit(overloaded{[](const text_figure& text) { return text.text; },
                               [](const image_figure& image) { return image.name; },
                               [](const shape_figure&) { return std::string(); }},
                    object.look);
}

void screen_test::launch() {
  constexpr auto splash = 3s;
  phone_.emplace(simulated_phone::parts{disk, assets, metrics_, console_, launch_time - splash});
  wait(splash);
}

void screen_test::launch_with_plan(const std::vector<std::string>& routines) {
  disk.files.try_emplace("myfile.txt", sample::profile);
  disk.files.try_emplace("plan1.txt", sample::header("Strength"));
  for (std::size_t index = 0; index < routines.size(); ++index) {
    disk.files["plan1day" + std::to_string(index + 1) + ".txt"] = routines[index];
  }
  launch();
}

std::vector<std::string> screen_test::texts() {
  std::vector<std::string> found;
  for (const drawn_object& object : phone().objects()) {
    if (const auto* text = std::get_if<text_figure>(&object.look)) found.push_back(text->text);
  }
  return found;
}

std::vector<std::string> screen_test::labels() {
  std::vector<std::string> found;
  for (const drawn_object& object : phone().objects()) found.push_back(label_of(object));
  std::erase(found, "");
  return found;
}

std::vector<drawn_object> screen_test::all(std::string_view label) {
  auto found = phone().objects();
  std::erase_if(found, [label](const drawn_object& object) { return label_of(object) != label; });
  return found;
}

rect screen_test::box_of(std::string_view label, std::size_t index) {
  const auto found = all(label);
  if (index < found.size()) return found[index].box;
  throw std::runtime_error(concat({"no '", label, "' on ", scene(), ": ", join(labels(), " | ")}));
}

rgba screen_test::fill_at(point at) {
  rgba fill = no_fill;
  for (const drawn_object& object : phone().objects()) {
    const auto* shape = std::get_if<shape_figure>(&object.look);
    if (shape != nullptr && shape->points.empty() && object.box.contains(at)) fill = shape->fill;
  }
  return fill;
}

std::string screen_test::alert_message() {
  return phone().shown_alert().value_or(alert{}).message;
}

std::string screen_test::file(const std::string& name) const {
  return disk.exists(name) ? disk.files.at(name) : "(missing)";
}

void screen_test::tap(point at) {
  phone().down(at);
  phone().up(at);
}

void screen_test::drag(point from, point to, milliseconds time) {
  constexpr int moves = 10;
  phone().down(from);
  for (int move = 1; move <= moves; ++move) {
    wait(time / moves);
    phone().move(from + (to - from) * (static_cast<double>(move) / moves));
  }
  phone().up(to);
  wait(1s);
}

void screen_test::answer(std::string_view button) {
  const auto buttons = phone().shown_alert().value_or(alert{}).buttons;
  const auto found = std::ranges::find(buttons, button);
  if (found == buttons.end()) throw std::runtime_error(concat({"no alert offers ", button}));
  phone().answer(static_cast<int>(found - buttons.begin()) + 1);
}

void screen_test::type(std::string_view text) {
  tap(phone().field().value().box.centre());
  phone().type(text);
}

void screen_test::enter_number(std::string_view number) {
  type(number);
  tap("bluetick.png");
}

void screen_test::enter_text(std::string_view text) {
  type(text);
  phone().submit();
}

}  // namespace kovelta
