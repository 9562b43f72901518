#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/seeded_random.h"
#include "shell/application.h"
#include "support/manual_clock.h"

namespace kovelta {

/// One figure as it stands on the display.
struct drawn_object {
  figure look;
  rect box;
  double opacity = 1;
};

/// Its text, or the name of its image; empty for a shape.
std::string label_of(const drawn_object& object);

/// The whole app on a phone without a window, whose clock moves only when told. The screen tests
/// and kovelta_drive both stand on it.
class simulated_phone : alert_host, field_host, idle_timer, window_host {
 public:
  struct parts {
    file_system& documents;
    const resources& shipped;
    const text_metrics& metrics;
    line_sink& console;
    moment now;
    std::uint64_t seed = 1;
  };

  /// Launches the app.
  explicit simulated_phone(const parts& given);

  // One finger. A touch on the text field gives it the keyboard.
  void down(point at);
  void move(point at);
  void up(point at);

  /// Moves the clock on, running timers and transitions.
  void wait(milliseconds time);
  /// Sets the wall clock as its user might; timers do not notice.
  void set_clock(moment now) { clock_.set(now); }

  /// Presses and releases the back key.
  void back();

  /// Whether a field has the keyboard, with no alert in front of it. The next three need that.
  bool can_type() const { return field_ && field_->focused && !alert_; }
  /// A character at a time. What follows a character that raises an alert is lost.
  void type(std::string_view text);
  void erase();
  void submit();

  /// Whether an alert with such a button, counted from 1, is on show. answer() needs that.
  bool can_answer(int button) const;
  void answer(int button);

  std::string_view scene() { return events().scenes.current_name(); }
  /// From back to front, those scrolled off the display included.
  std::vector<drawn_object> objects();
  const std::optional<alert>& shown_alert() const { return alert_; }
  const std::optional<field_state>& field() const { return field_; }
  bool idle_timer_enabled() const { return idle_timer_enabled_; }
  bool status_bar_hidden() const { return status_bar_hidden_; }
  bool ended() const { return ended_; }
  moment now() const { return clock_.now(); }

  /// What the analytics clients have recorded since this was last asked.
  std::vector<std::string> take_tracked() { return std::exchange(usage_.lines, {}); }

  engine& events() { return app_.events(); }

 private:
  struct collected_lines final : line_sink {
    void print(std::string_view line) override { lines.emplace_back(line); }
    std::vector<std::string> lines;
  };

  void show(const alert& shown) override { alert_ = shown; }
  void show(const std::optional<field_state>& field) override { field_ = field; }
  void set_enabled(bool enabled) override { idle_timer_enabled_ = enabled; }
  void hide_status_bar() override { status_bar_hidden_ = true; }
  void end_app() override { ended_ = true; }

  /// Replaces `erased` characters before the cursor, as the native field would.
  void edit(std::size_t erased, std::string_view added);

  manual_clock clock_;
  seeded_random random_;
  collected_lines usage_;
  std::optional<alert> alert_;
  std::optional<field_state> field_;
  bool idle_timer_enabled_ = true;
  bool status_bar_hidden_ = false;
  bool ended_ = false;
  application app_;
};

}  // namespace kovelta
