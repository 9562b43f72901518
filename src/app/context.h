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
/// A change of `files` that fails, and a file that cannot be read, throw. That ends the event, and
/// the user is told. So a handler reads and saves first, and only then changes what is on show or
/// moves on: what a change shows, it reads within the change, so that once the change holds the
/// only reads left are those of a screen built anew.
class context : pinned {
 public:
  using scene_builder = std::unique_ptr<scene> (*)(context&, scene_name);

  context(const host& services, scene_builder build);

  /// Builds a screen afresh and removes the one on show. While the new one is being built,
  /// `levelname` still names the old.
  ///
  /// When a file that it reads cannot be read, the screen on show stays, and the named values are
  /// as they were when the event began. But once the event has saved a change, that screen shows
  /// what no longer holds: then the alert's OK builds the new one again, until it can.
  void go_to(scene_name next);
  /// The same, but the screen on show stays built until go_back().
  void open_above(scene_name next);
  /// Closes the screen on show. Where the event has saved a change, the one beneath then reads what
  /// it shows of it, and until it can, the alert's OK has it try again.
  void go_back();

  /// An alert with one button.
  void tell(std::string message, std::string button = "OK");
  /// An alert with a confirming button and "Cancel".
  void ask(std::string question, std::string confirmation, action confirmed);

  /// Ends an event that `error` cut short: where nothing was saved, the named values are put back
  /// as they were when it began. Then tells the user.
  void fail(const file_error& error);
  /// Tells the user that the files could not be saved, or read, and then runs `answered`.
  void report(const file_error& error, action answered = {});
  /// Runs `step`. Where a file cannot be read, the user is told, and the alert's OK runs it again.
  /// For a step that nothing on show could take the place of.
  void keep_trying(action step);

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
  /// Shows the screen that `step` builds, as go_to() says.
  void show_built(const action& step);
  void retry_on_ok(const read_error& error, action step);
  /// Whether the event on hand has saved a change.
  bool saved_since_start() const { return files.saved_count() != saved_at_start_; }

  scene_builder build_;
  scene_name beneath_ = scene_name::main;
  globals run_at_start_;  ///< As the event began.
  std::size_t saved_at_start_ = 0;
};

}  // namespace kovelta
