#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "app/globals.h"
#include "app/plan_tracker.h"
#include "datafiles/store.h"
#include "platform/engine.h"
#include "platform/host.h"

namespace kovelta {

/// What every screen is handed.
///
/// A change of `files` that fails throws. That ends the event, and the user is told: so a handler
/// saves first, and only then changes what is on show or moves on.
class context : pinned {
 public:
  using scene_builder = std::unique_ptr<scene> (*)(context&, scene_name);

  context(const host& services, scene_builder build);

  /// Builds a screen afresh and removes the one on show. While the new one is being built,
  /// `levelname` still names the old.
  void go_to(scene_name next);
  /// The same, but the screen on show stays built until go_back().
  void open_above(scene_name next);
  void go_back();

  /// An alert with one button.
  void tell(std::string message, std::string button = "OK");
  /// An alert with a confirming button and "Cancel".
  void ask(std::string question, std::string confirmation, action confirmed);

  /// Starts the web-analytics client and records a screen's name.
  void track_screen(std::string_view name);
  void track_press(std::string_view label);

  const host device;
  store files;
  globals run;
  plan_tracker plans;
  web_analytics web;
  game_analytics game;
  engine events;  // Last, so that the screens go before all that they use.

 private:
  scene_builder build_;
  scene_name beneath_ = scene_name::main;
};

}  // namespace kovelta
