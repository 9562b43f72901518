/*
 * Stands in for the phone around the app: it turns touches, keys, typing and waits into engine
 * events, and keeps the alert and field that the app asks to show. The app may change either
 * during an event, so state is updated before the event is sent and checked again after it.
 */
#include "support/simulated_phone.h"

#include <algorithm>

#include "common/overloaded.h"
#include "common/text.h"
#include "common/utf8.h"

namespace kovelta {

std::string label_of(const drawn_object& object) {
  return std::visit(overloaded{[](const text_figure& text) { return text.text; },
                               [](const image_figure& image) { return image.name; },
                               [](const shape_figure&) { return std::string(); }},
                    object.look);
}

// app_ is declared last, so the state that its callbacks write is initialised before it starts and
// is not reset afterwards.
simulated_phone::simulated_phone(const parts& given)
    : clock_(given.now),
      random_(given.seed),
      app_({.documents = given.documents,
            .shipped = given.shipped,
            .clock = clock_,
            .random = random_,
            .metrics = given.metrics,
            .alerts = *this,
            .field = *this,
            .idle = *this,
            .window = *this,
            .console = given.console,
            .usage = usage_}) {}

void simulated_phone::down(point at) {
  if (field_ && field_->box.contains(at)) {
    // The field takes this touch, so the engine drops any touch it was following before it hears
    // of the focus.
    events().touch_cancel();
    events().field_focus_changed(true);
  } else {
    events().touch_down(at);
  }
}

void simulated_phone::move(point at) {
  events().touch_move(at);
}

void simulated_phone::up(point at) {
  events().touch_up(at);
}

void simulated_phone::wait(milliseconds time) {
  clock_.run_for(time, events().timers, [this] { events().tick(); });
}

void simulated_phone::back() {
  events().press_key({key::back, key_phase::down});
  events().press_key({key::back, key_phase::up});
}

void simulated_phone::type(std::string_view text) {
  while (!text.empty() && can_type()) {
    const std::string_view character = first_characters(text, 1);
    edit(0, character);
    text.remove_prefix(character.size());
  }
}

void simulated_phone::erase() {
  edit(1, "");
}

void simulated_phone::edit(std::size_t erased, std::string_view added) {
  if (!field_) return;
  const std::string old = field_->text;
  // The cursor counts characters, not bytes. Erasing one from "aõ" with the cursor at 2 keeps 1
  // character and leaves "a". At cursor 0 nothing is erased, but the edit is still reported.
  const std::size_t kept = field_->cursor - std::min(erased, field_->cursor);
  const std::string after = old.substr(first_characters(old, field_->cursor).size());
  field_->text = concat({first_characters(old, kept), added, after});
  field_->cursor = kept + character_count(added);
  events().field_edited({field_->text, std::string(added), field_->cursor});
}

void simulated_phone::submit() {
  events().field_submitted();
}

bool simulated_phone::can_answer(int button) const {
  return alert_ && button >= 1 && button <= std::ssize(alert_->buttons);
}

void simulated_phone::answer(int button) {
  // Cleared first, so that an alert raised in response to the answer stays on show.
  alert_.reset();
  events().answer_alert(button);
}

std::vector<drawn_object> simulated_phone::objects() {
  std::vector<drawn_object> drawn;
  events().draw([&](const figure& look, const rect& box, double opacity) {
    drawn.push_back({look, box, opacity});
  });
  return drawn;
}

}  // namespace kovelta
