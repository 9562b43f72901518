#pragma once

#include <string_view>

#include "common/pinned.h"

namespace kovelta {

/// The window in which the app runs.
class window_host : pinned {
 public:
  virtual ~window_host() = default;

  virtual void hide_status_bar() = 0;

  /// Returns; the app ends once the event is over.
  virtual void end_app() = 0;
};

/// The system's dimming of a display that is left untouched. It is on at launch.
class idle_timer : pinned {
 public:
  virtual ~idle_timer() = default;

  virtual void set_enabled(bool enabled) = 0;
};

/// Keeps the display lit for as long as it lives.
class display_kept_lit : pinned {
 public:
  explicit display_kept_lit(idle_timer& idle) : idle_(idle) { idle_.set_enabled(false); }
  ~display_kept_lit() { idle_.set_enabled(true); }

 private:
  idle_timer& idle_;
};

/// Takes lines of text for a developer's eyes.
class line_sink : pinned {
 public:
  virtual ~line_sink() = default;

  virtual void print(std::string_view line) = 0;
};

}  // namespace kovelta
