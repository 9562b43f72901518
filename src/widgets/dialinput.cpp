/*
 * Edits a number in an overlay and keeps its value only as the text of the app's field: typing,
 * stepping and turning each work out a new text and put it there through show(). open() lays the
 * dial, the knob and the step areas in this order, and opens the field last, since show() moves
 * the unit label that add_dial() creates. The tick hands the value to the listener before the
 * overlay closes; the dim background closes it without that.
 */
#include "widgets/dialinput.h"

#include <algorithm>

#include "common/text.h"
#include "common/utf8.h"
#include "widgets/palette.h"

namespace kovelta {
namespace {

constexpr rect field_box{80, 202, 115, 45};
constexpr rect minus_box{90, 270, 70, 50};
constexpr rect plus_box{160, 270, 70, 50};
constexpr font field_font{25};
constexpr rgba about_to_be_replaced{125, 125, 125};
constexpr double step_limit = 1000;
constexpr double typing_limit = 10'000;
constexpr std::size_t most_digits = 4;

/// The digits of a text and its first decimal point, which may have been typed as a comma.
std::string number_characters(std::string_view text) {
  std::string kept;
  for (const char character : text) {
    const bool is_point = character == '.' || character == ',';
    if (is_digit(character)) kept += character;
    // Later points are dropped, so "1,2.5" becomes "1.25".
    if (is_point && kept.find('.') == std::string::npos) kept += '.';
  }
  return kept;
}

/// What is left of a typed number that is too large; nothing for one that is not.
std::optional<std::string> cut_to_four_digits(std::string_view typed) {
  // The leading zero lets an empty text count as 0 and ".5" as 0.5.
  const auto number = parse_number(concat({"0", typed}));
  if (!number) return std::string(typed.substr(typed.find_first_not_of('0'), most_digits));
  const double rounded = round_half_up(*number);
  // The test is on the rounded number, so one just under 10000 that rounds up to it is cut too;
  // 12345 is cut to "1234".
  if (rounded < typing_limit) return std::nullopt;
  return number_text(rounded).substr(0, most_digits);
}

}  // namespace

void dialinput::open(const number_prompt& prompt, listener apply) {
  prompt_ = prompt;
  apply_ = std::move(apply);
  // emplace() destroys the overlay of an earlier opening before it makes the new one.
  const overlay& modal = overlay_.emplace(app_, view_, palette::near_black);
  modal.dim().on(prompt_.closes_on, [this] { canceldialogfunction(); });
  add_dial(modal.layer());
  add_knob(modal.layer());
  add_step_areas(modal.layer());
  open_field();
}

void dialinput::add_dial(group& layer) {
  layer.add_rect(minus_box, black);
  layer.add_rect(plus_box, black);

  // The ring keeps from the dim background what would close the editor.
  node& ring = layer.add_image("suurring.png", top_centre({knob::centre.x, 126}), 0.75);
  prompt_.closes_on == trigger::tap ? ring.stop_taps() : ring.stop_touches();
  layer.add_image("bluetick.png", centred({245, 390}), 0.4).on(prompt_.closes_on, [this] {
    apply();
  });

  unit_label_ = &layer.add_text(prompt_.unit, centre_left({}),
                                {.size = field_font.size, .face = typeface::system});
  const stroke pen{1, palette::light_blue};
  layer.add_line({{60, 270}, {260, 270}}, pen);
  layer.add_line({{160, 270}, {160, 330}}, pen);
  const text_style sign{.size = 35, .face = typeface::system};
  layer.add_text("+", top_left({185, 275}), sign);
  layer.add_text("-", top_left({120, 275}), sign);
}

// The grip and both circles are placed about the layer's origin, so that moving the layer moves
// them together.
void dialinput::add_knob(group& layer) {
  knob_.rest();
  knob_layer_ = &layer.add_group(knob_.position());
  node& grip = knob_layer_->add_touch_area(centred({}).box_of({75, 75}));
  grip.on_drag([this](const touch_event& touch) { moveplatform(touch); });
  if (prompt_.closes_on == trigger::tap) grip.stop_taps();
  knob_layer_->add_circle({}, 15, {250, 250, 250});
  knob_layer_->add_circle({}, 10, palette::light_blue);
}

/// Above the knob, whose unseen grip would cover them wherever it is left nearby.
void dialinput::add_step_areas(group& layer) {
  const trigger steps_on = prompt_.closes_on == trigger::tap ? trigger::release : trigger::tap;
  layer.add_touch_area(minus_box).on(steps_on, [this] { minusfunction(); });
  layer.add_touch_area(plus_box).on(steps_on, [this] { plusfunction(); });
}

void dialinput::open_field() {
  replace_text_ = false;
  app_.events.field.open({.box = field_box, .keys = keyboard::number, .type = field_font},
                         {.focus_changed = [this](bool focused) { focus_changed(focused); },
                          .edited = [this](const field_edit& edit) { numberinputlistener(edit); },
                          .submitted = [this] { app_.events.field.set_colour(white); }});
  show(prompt_.start);
}

// Gaining focus arms replace_text_, so that the first digit typed takes the place of the old
// value; losing focus disarms it.
void dialinput::focus_changed(bool focused) {
  text_field& field = app_.events.field;
  replace_text_ = focused;
  field.set_colour(focused ? about_to_be_replaced : white);
  if (focused) field.set_text(field.text(), 0);
}

void dialinput::numberinputlistener(const field_edit& edit) {
  const std::string added = number_characters(edit.added);
  if (added.empty() && !edit.added.empty()) return;  // Nothing that a number can hold.

  // The flag is spent only after the return above, so a refused character leaves it set, while a
  // deletion clears it and keeps the rest of the text. With 12 just focused, a 5 gives "5", and a
  // 3 after it "53".
  const bool first_keystroke = std::exchange(replace_text_, false);
  const std::string typed =
      first_keystroke && !added.empty() ? added : number_characters(edit.text);
  app_.events.field.set_colour(white);
  if (auto cut = cut_to_four_digits(typed)) {
    show(*std::move(cut));
    app_.tell("Input number has to be less than 10000");
  } else if (typed.empty()) {
    show("0");
  } else if (first_keystroke) {
    show(typed);
  } else {
    // The cursor is counted in the characters that are kept: after "1a2" it goes from 3 to 2.
    show(typed, number_characters(first_characters(edit.text, edit.cursor)).size());
  }
}

void dialinput::plusfunction() {
  app_.events.field.drop_keyboard();
  const double shown = value().value;
  // The sum stays below 1000: with a step of 1, 998.5 becomes 999.5, but 999 stays as it is.
  show(number_text(shown < step_limit - prompt_.step ? shown + prompt_.step : shown));
}

void dialinput::minusfunction() {
  app_.events.field.drop_keyboard();
  const double shown = value().value;
  // A value smaller than the step is left alone, so that the result is not negative.
  show(number_text(shown >= prompt_.step ? shown - prompt_.step : shown));
}

void dialinput::moveplatform(const touch_event& touch) {
  if (touch.phase == touch_phase::began) knob_.grab(touch.at);
  if (touch.phase == touch_phase::moved) {
    const double turned = std::max(value().value + knob_.turn(touch.at), 0.0);
    // A value above the guard loses one whole unit: with a guard of 999.75, 1000.25 becomes
    // 999.25.
    const bool too_large = turned > prompt_.guard;
    show(number_text(too_large ? turned - 1 : turned));
    if (too_large) app_.tell("Input number has to be less than 1000");
  }
  knob_layer_->move_to(knob_.position());
}

void dialinput::apply() {
  // If the listener throws, the reset is not reached, and the editor keeps its overlay and text.
  apply_(value());
  overlay_.reset();
}

written_number dialinput::value() const {
  return parse_written_number(app_.events.field.text()).value_or(written_number{0, "0"});
}

/// The unit gives way to a value that is too wide to stand clear of it.
void dialinput::show(std::string text, std::optional<std::size_t> cursor) {
  const double width = app_.device.metrics.measure(text, field_font, std::nullopt).width;
  const point middle = field_box.centre();
  // The field's centre is at 137.5, so a text 80 wide puts the unit at 182.5. One 40 wide would
  // give 162.5 and is held at 172; one 130 wide is held at the field's right edge, 195.
  unit_label_->move_to({std::clamp(middle.x + width / 2 + 5, 172.0, field_box.right()), middle.y});
  app_.events.field.set_text(std::move(text), cursor);
}

}  // namespace kovelta
