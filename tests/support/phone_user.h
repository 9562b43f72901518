#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/simulated_phone.h"

namespace kovelta {

using namespace std::chrono_literals;

/// Works the whole app as its user would: by touching what is on the display.
///
/// A `label` is a text, or the name of an image. Asking for one that is not on show throws an error
/// that lists what is.
class phone_user {
 public:
  /// Launches the app, ending any earlier run.
  void switch_on(const simulated_phone::parts& parts) { phone_.emplace(parts); }
  void switch_off() { phone_.reset(); }
  simulated_phone& phone() { return phone_.value(); }

  // Looking.
  std::string scene() { return std::string(phone().scene()); }
  /// From back to front, those scrolled off the display included.
  std::vector<std::string> texts();
  std::vector<std::string> labels();
  /// From back to front.
  std::vector<drawn_object> all(std::string_view label);
  bool shows(std::string_view label) { return !all(label).empty(); }
  /// Of the `index`th with this label.
  rect box_of(std::string_view label, std::size_t index = 0);
  /// Of the topmost rectangle or circle at a point.
  rgba fill_at(point at);
  /// Its message; empty while there is none.
  std::string alert_message();
  /// Whether an alert with this button is on show.
  bool offers(std::string_view button);
  std::string field_text() { return phone().field().value().text; }

  // Acting.
  void tap(point at);
  void tap(std::string_view label, std::size_t index = 0) { tap(box_of(label, index).centre()); }
  /// In ten moves over `time`, and then waits for whatever glides to stop.
  void drag(point from, point to, milliseconds time = 500ms);
  void back() { phone().back(); }
  void wait(milliseconds time) { phone().wait(time); }
  /// Presses the alert's button with this text.
  void answer(std::string_view button);
  /// Touches the open field and types.
  void type(std::string_view text);
  /// Types into the open number editor and applies the number.
  void enter_number(std::string_view number);
  /// Types into the open text overlay and submits.
  void enter_text(std::string_view text);

 private:
  std::optional<simulated_phone> phone_;
};

}  // namespace kovelta
