/*
 * Prepares a plan in the files and then shows its editor. The screen works on the number it was
 * given, while the bar buttons pass their work to routine_list. The confirm button leaves only
 * when no routine is empty, and the title is stored whenever the screen is left.
 */
#include "datafiles/plans.h"
#include "planeditor/plan_edits.h"
#include "planeditor/routine_list.h"
#include "planeditor/screens.h"
#include "widgets/frame.h"
#include "widgets/screen.h"
#include "widgets/textinput.h"

namespace kovelta {
namespace {

constexpr text_prompt name_prompt{.label = "The name of the training plan",
                                  .label_size = 18,
                                  .limit = 20,
                                  .cancel_on = trigger::tap};

// A new plan, like any route not named here, ends at pealeht.
scene_name destination_of(const globals& run) {
  switch (run.globalroute) {
    case editor_route::vanaedit: return scene_name::plan;
    case editor_route::vanatraining: return back_to_training(run);
    default: return scene_name::pealeht;
  }
}

/// The plan editor: a plan's name and its routines.
class make_screen final : public screen {
 public:
  make_screen(context& app, int plan, std::string_view name) : screen(app), plan_(plan) {
    // The run may still hold another number, since build_make can choose a new one for the plan.
    run_.plannumber = plan;
    run_.daynumber = 0;
    run_.globalexercisegroup = {};
    run_.globalexercisenumber = 0;

    add_headerbar(view()).stop_taps();
    add_bottombar(view());
    add_bar_button(view(), "menuadd.png", bar_left).on_release([this] { routines_.addfunction(); });
    add_bar_button(view(), "deletenew.png", centre_x).on_tap([this] {
      routines_.deletefunction();
    });
    add_bar_button(view(), "checkvalge.png", bar_right).on_release([this] { okfunction(); });
    title_ = &add_title(view(), name);
    view().add_touch_area(title_area).on_tap([this] { plannameinputfunction(); });
  }

 private:
  void plannameinputfunction() { name_editor_.open(name_prompt, *title_); }

  void okfunction() {
    if (has_empty_routine(files_, plan_)) {
      return app_.tell(
          "One or more of the routines were empty. Please insert at least 1 exercise to every "
          "routine!");
    }
    app_.go_to(destination_of(run_));
  }

  void on_leaving() override {
    // Takes the title from its text node, which the name editor works on, so a new name reaches
    // the files only here.
    files_.change([this](transaction& files) { store_title(files, plan_, title_->text()); });
  }

  // Reads daynumber afresh, as it may have changed since the constructor set it to 0.
  void on_uncovered() override { routines_.refresh(run_.daynumber); }

  const int plan_;
  routine_list routines_{app_, view(), plan_, today_};
  text_node* title_ = nullptr;
  textinput name_editor_{app_, view()};
};

}  // namespace

std::unique_ptr<scene> build_make(context& app) {
  int plan = app.run.plannumber;
  std::string name;
  app.files.change([&](transaction& files) {
    // Only the route uus starts a new plan; if no number is to be had, the run's present one is
    // used. This change comes before the screen is made, so the screen finds a prepared plan.
    if (app.run.globalroute == editor_route::uus) plan = new_plan_number(files).value_or(plan);
    name = prepare_plan(files, plan, app.device.clock.today());
  });
  return std::make_unique<make_screen>(app, plan, name);
}

}  // namespace kovelta
