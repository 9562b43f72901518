/*
 * Shows the logo for three seconds and then picks the first real screen. The files are looked at
 * only after the delay, inside keep_trying.
 */
#include "datafiles/plans.h"
#include "shell/screens.h"
#include "widgets/screen.h"

namespace kovelta {
namespace {

using namespace std::chrono_literals;

/// The splash.
class menu_screen final : public screen {
 public:
  explicit menu_screen(context& app) : screen(app) {
    app_.game.record_design_event("GoToMenu", "menu");
    view().add_image("logouus.png", centred(content_area.centre()), 0.45);
    // Nothing is on show that could be used instead.
    delay_ = app_.events.timers.after(3s, [this] { app_.keep_trying([this] { move_on(); }); });
  }

 private:
  void move_on() {
    // A profile alone is not enough: without a plan the user goes to level1, where the form shows
    // what was saved.
    const bool is_set_up = profile_exists(files_) && highest_plan(files_) > 0;
    // The back key on level1 reads this, and asks about leaving the app.
    run_.lastlevel = scene_name::menu;
    app_.go_to(is_set_up ? scene_name::pealeht : scene_name::level1);
  }

  timer delay_;
};

}  // namespace

std::unique_ptr<scene> build_menu(context& app) {
  return std::make_unique<menu_screen>(app);
}

}  // namespace kovelta
