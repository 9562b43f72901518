/*
 * Decides where the back key leads from each screen. A release of the key reaches go_back, which
 * switches on run.levelname and goes to another scene, asks first or does nothing. Where a screen
 * has several openers, run.lastlevel or run.pastlevel picks the way back. While run.backboolean is
 * false, the key only prints a line to the console.
 */
#include "shell/back_key.h"

#include "planeditor/screens.h"
#include "shell/cleanup.h"
#include "training/screens.h"

namespace kovelta {
namespace {

/// The user has confirmed leaving the app.
void onCompleteExit(context& app) {
  app.device.window.end_app();
}

/// The user has confirmed leaving a running training.
void onCompleteExit2(context& app) {
  app.go_to(given_up_training(app.run));
}

void ask_to_exit(context& app, std::string question) {
  app.ask(std::move(question), "Ok", [&app] { onCompleteExit(app); });
}

void leave_plan_editor(context& app) {
  const scene_name opener = app.run.lastlevel;
  if (opener == scene_name::training) {
    app.go_to(back_to_training(app.run));
  } else if (opener == scene_name::plan) {
    app.go_to(scene_name::plan);
  } else {
    app.go_to(scene_name::level1);
    cleanupfunction(app);  // Only now: leaving the editor writes the plan's header.
  }
}

void go_back(context& app) {
  using enum scene_name;
  const globals& run = app.run;
  switch (run.levelname) {
    case main:
    // The menu needs no way back, since it moves on by its own timer.
    case menu: return;
    case pealeht: return ask_to_exit(app, "Do you want exit Kovelta?");
    case level1:
      // The home screen sets lastlevel to pealeht before it opens this form, and the splash sets
      // it to menu. Without a home to return to, the key asks about leaving the app.
      if (run.lastlevel == pealeht) return app.go_to(pealeht);
      return ask_to_exit(app, "Do you want to exit Kovelta?");

    case make: return leave_plan_editor(app);
    case maketraining: return app.go_to(make);
    case select: return backcancelfunction(app);
    case custom: return app.go_to(maketraining);

    case plan:
    case generateplan: return app.go_to(pealeht);
    case training:
      return app.ask(
          "Are you sure you want to exit your training? All the progress of this training will be "
          "lost.",
          "Yes", [&app] { onCompleteExit2(app); });
    case training2: return menufunction(app);
    case summary: return app.go_to(plan);
    case generate: return app.go_to(level1);

    case cal_empty:
    case cal_exercises:
    case cal_summary: return app.go_to(calendar);
    // Only cal_empty is told apart here; whatever else pastlevel holds leads to cal_exercises.
    case addtraining: return app.go_to(run.pastlevel == cal_empty ? cal_empty : cal_exercises);

    case calendar:
    case generalstats:
    case gs_muscles:
    case gs_activity:
    case gs_intensity:
    case gs_weight:
    // Statistics reached from the summary go back to it, and any other opener gives plan.
    case exercisestats: return app.go_to(run.lastlevel == summary ? summary : plan);
    case es_info:
    case es_graph: return app.go_to(exercisestats);
  }
}

}  // namespace

bool onKeyEvent(context& app, key_event event) {
  // The down phase of the same press is passed over, so one press steps back once.
  if (event.name == key::back && event.phase == key_phase::up) {
    app.run.backboolean ? go_back(app) : app.device.console.print("do nothing");
  }
  return true;
}

}  // namespace kovelta
