/*
 * Launches the app. The constructor builds the context, sets the listeners on its engine and
 * starts the analytics, then hands the engine a first step that repairs the files, clears out
 * abandoned plans and goes to the menu. That step sits inside keep_trying, and the listeners hold
 * a reference to the context that context_ owns.
 */
#include "shell/application.h"

#include "shell/back_key.h"
#include "shell/cleanup.h"
#include "shell/scene_table.h"

namespace kovelta {
namespace {

void start_game_analytics(context& app) {
  app.game.configure({.debug_output = true,
                      .run_in_simulator = true,
                      .submit_system_info = true,
                      .follow_scenes = true,
                      .event_per_scene = true});
  app.game.start(app.device.keys.game_key, app.device.keys.secret_key, "1.0");
  app.events.scenes.on_change([&app](std::string_view name) { app.game.scene_changed(name); });
}

}  // namespace

application::application(const host& services)
    : context_(std::make_unique<context>(services, build_scene)) {
  context& app = *context_;
  app.device.window.hide_status_bar();
  app.events.key_listener = [&app](key_event event) { return onKeyEvent(app, event); };
  app.events.file_failure_listener = [&app](const file_error& error) { app.fail(error); };

  start_game_analytics(app);  // Ahead of the splash, so that its event is not lost.
  app.events.run_event([&app] {
    app.keep_trying([&app] {
      // Recovery stands ahead of the cleanup, which reads the plan files and changes them.
      app.files.recover();
      cleanupfunction(app);
      app.go_to(scene_name::menu);
    });
  });
}

application::~application() = default;

engine& application::events() {
  return context_->events;
}

}  // namespace kovelta
