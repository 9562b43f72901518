#pragma once

#include <string>
#include <string_view>

#include "platform/device.h"

namespace kovelta {

// Both clients record to a sink on the device, and only once they have been started. They send
// nothing anywhere, and never print their identifiers.

/// Settings of the build.
struct analytics_keys {
  std::string tracking_id;
  std::string game_key;
  std::string secret_key;
};

class web_analytics {
 public:
  explicit web_analytics(line_sink& usage) : usage_(usage) {}

  void start(std::string_view app_name, std::string_view tracking_id);
  void record_screen(std::string_view name);
  void record_event(std::string_view category, std::string_view what, std::string_view label);

 private:
  line_sink& usage_;
  std::string app_name_;  ///< Empty until started.
  std::string tracking_id_;
};

class game_analytics {
 public:
  struct switches {
    bool debug_output = false;
    bool run_in_simulator = false;
    bool submit_system_info = false;
    bool follow_scenes = false;
    bool event_per_scene = false;
  };

  explicit game_analytics(line_sink& usage) : usage_(usage) {}

  void configure(switches chosen) { switches_ = chosen; }
  void start(std::string_view game_key, std::string_view secret_key, std::string_view build);
  void record_design_event(std::string_view event_id, std::string_view area);
  void record_user_event(std::string_view birth_year, std::string_view user_id);
  void scene_changed(std::string_view name);

 private:
  void record(std::string_view line);

  line_sink& usage_;
  switches switches_;
  std::string game_key_;
  std::string secret_key_;
  std::string build_;  ///< Empty until started.
};

}  // namespace kovelta
