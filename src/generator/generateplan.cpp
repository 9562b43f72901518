#include <algorithm>
#include <memory>

#include "common/text.h"
#include "datafiles/plans.h"
#include "generator/pending_plan.h"
#include "generator/result_page.h"
#include "generator/screens.h"
#include "widgets/frame.h"
#include "widgets/palette.h"
#include "widgets/screen.h"

namespace kovelta {
namespace {

constexpr milliseconds start_delay{3000};
constexpr milliseconds animation_interval{50};
constexpr double buttons_y = 440;

/// The frames run from the first to the last and back.
std::string loading_frame(int ticks) {
  constexpr int frames = 22;
  constexpr int full_turn = 2 * (frames - 1);
  const int phase = ticks % full_turn;
  return concat({"loading", std::to_string(1 + std::min(phase, full_turn - phase)), ".png"});
}

/// Gives the number of the new plan.
int create_plan(store& saved, std::string_view name, date today) {
  int plan = 0;
  saved.change([&](transaction& files) {
    const auto free = lowest_free_plan(files);
    if (!free) throw file_error("every plan number is taken");
    plan = *free;
    write_header(files, plan, name, today);
  });
  return plan;
}

/// Saves the routines of a plan whose screen has been left. Where they cannot be saved, the plan is
/// taken back as far as the disk lets it, and once the user has been told, home shows what the
/// files hold.
void fill_left_plan(context& app, pending_plan& plan) {
  try {
    plan.save(app.files);
  } catch (const file_error& error) {
    if (plan.header_alone()) throw;  // Then home, which lists the plan, is right as it is.
    app.report(error, [&app] { app.go_to(scene_name::pealeht); });
  }
}

/// Creates the plan at once, fills it after a short animation and shows how to use it.
class generateplan_screen final : public screen {
 public:
  explicit generateplan_screen(context& app) : screen(app) {
    run_.globalvariable = number_;

    scheduler& timers = app_.events.timers;
    image_node& frame = page_.add_image(loading_frame(0), centred(content_area.centre()));
    animation_ = timers.every(animation_interval, [&frame, ticks = 0]() mutable {
      frame.set_image(loading_frame(++ticks));
    });

    // The plan gets its routines also when the user does not stay for them.
    timers.adopt(timers.after(start_delay, [&app, plan = plan_, watcher = std::weak_ptr(self_)] {
      const auto shown = watcher.lock();
      shown ? (*shown)->finish() : fill_left_plan(app, *plan);
    }));
  }

 private:
  void finish() {
    animation_.cancel();
    offer_another_try();  // What stays on show if saving fails.
    // The header goes with routines that cannot be saved, so another try writes it again.
    plan_->save(files_,
                [this](transaction& files) { write_header(files, number_, name_, today_); });
    show_result();
  }

  /// Takes back the header of a plan whose routines could not be saved. Leaving is never refused:
  /// a header that cannot be taken back stays, and home lists it.
  void on_leaving() override {
    try {
      plan_->take_back(files_);
    } catch (const file_error& error) {
      app_.device.console.print(error.what());
    }
  }

  void offer_another_try() {
    constexpr rect button = centred(content_area.centre()).box_of({172, 54});
    page_.clear();
    page_.add_text("The routines were not saved.", centred({centre_x, button.top - 30}), {});
    page_.add_rect(button, palette::teal).on_release([this] { finish(); });
    page_.add_text("Try again", centred(button.centre()), {.size = 20});
  }

  void show_result() {
    page_.clear();
    add_result_page(page_);
    page_.add_image("viewplan.png", centred({85.5, buttons_y})).on_tap([this] { edit_plan(); });
    page_.add_image("start.png", centred({234.5, buttons_y})).on_tap([this] {
      app_.go_to(scene_name::plan);
    });
  }

  void edit_plan() {
    run_.globalroute = editor_route::vana;
    run_.plannumber = run_.globalvariable;
    app_.go_to(scene_name::make);
  }

  const std::string name_ = run_.chosen_plan.tp_planname;
  const int number_ = create_plan(files_, name_, today_);
  /// Shared with the start delay, which may outlast the screen.
  const std::shared_ptr<pending_plan> plan_ = std::make_shared<pending_plan>(
      app_, number_, plan_request{run_.chosen_plan, run_.tp_gender, run_.tp_age});
  group& page_ = view().add_group();
  timer animation_;
  /// Lets the start delay, which may outlast the screen, tell whether it is still there.
  const std::shared_ptr<generateplan_screen*> self_ = std::make_shared<generateplan_screen*>(this);
};

}  // namespace

std::unique_ptr<scene> build_generateplan(context& app) {
  return std::make_unique<generateplan_screen>(app);
}

}  // namespace kovelta
