/*
 * Formats usage records as lines of text and prints them to a sink. Each client drops what it is
 * given before start(), keeping nothing for later; the game client also needs its debug switch on.
 */
#include "platform/analytics.h"

#include "common/text.h"

namespace kovelta {

void web_analytics::start(std::string_view app_name, std::string_view tracking_id) {
  app_name_ = app_name;
  tracking_id_ = tracking_id;
}

void web_analytics::record_screen(std::string_view name) {
  if (!app_name_.empty()) usage_.print(concat({"screen: ", name}));
}

void web_analytics::record_event(std::string_view category, std::string_view what,
                                 std::string_view label) {
  if (!app_name_.empty()) usage_.print(concat({"event: ", category, ", ", what, ", ", label}));
}

void game_analytics::start(std::string_view game_key, std::string_view secret_key,
                           std::string_view build) {
  game_key_ = game_key;
  secret_key_ = secret_key;
  build_ = build;
}

void game_analytics::record_design_event(std::string_view event_id, std::string_view area) {
  record(concat({"design: ", event_id, ", area ", area}));
}

void game_analytics::record_user_event(std::string_view birth_year, std::string_view user_id) {
  record(concat({"user: birth year ", birth_year, ", id ", user_id}));
}

void game_analytics::scene_changed(std::string_view name) {
  // A scene is printed only with three switches on: the two tested here and debug_output, which
  // record() tests.
  if (switches_.follow_scenes && switches_.event_per_scene) record(concat({"scene: ", name}));
}

void game_analytics::record(std::string_view line) {
  // The build doubles as the sign of having started, so start() with an empty one leaves the
  // client silent.
  if (!build_.empty() && switches_.debug_output) usage_.print(line);
}

}  // namespace kovelta
