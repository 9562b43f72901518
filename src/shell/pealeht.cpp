/*
 * Shows the home screen: a greeting, a carousel of plans and buttons to start a plan, add one or
 * edit the profile. The constructor creates the nodes and only then calls plantext, which writes
 * to them through pointers that are null until then. Arrows and swipes change the position through
 * plantext as well, so shown_ and the display move together. Leaving through leave_for records
 * this screen as the one to come back to.
 */
#include <algorithm>

#include "common/text.h"
#include "datafiles/history.h"
#include "datafiles/plans.h"
#include "shell/plan_limit.h"
#include "shell/screens.h"
#include "widgets/frame.h"
#include "widgets/palette.h"
#include "widgets/screen.h"
#include "widgets/swipelistener.h"

namespace kovelta {
namespace {

constexpr rect name_strip{50, 260, 220, 60};

/// How long ago a plan was last trained.
std::string lasttrainingfunction(const history& past, date today) {
  // A plan that was never trained has no last entry to read, so it gets a dash.
  if (past.trainings().empty()) return "-";
  const int days = daydifference(past.trainings().back().epoch, today);
  // A negative difference also reads as today, so a training dated ahead of the clock gives no
  // count below zero.
  return days <= 0 ? "today" : std::to_string(days) + " days ago";
}

/// Home: a greeting and a carousel of the plans.
class pealeht_screen final : public screen {
 public:
  explicit pealeht_screen(context& app) : screen(app) {
    // A new plan is the normal reason to open level1. Only profilefunction changes this, just
    // before it leaves, and building the home screen again resets it.
    run_.tothelevel1 = profile_mode::new_plan;
    const profilerecord profile = read_profile(files_);

    view().add_image("menuprofile.png", centred({36, 36}), 0.35).on_release([this] {
      profilefunction();
    });
    view().add_image("menuadd.png", centred({284, 36}), 0.35).on_release([this] {
      addplanfunction();
    });
    view().add_text(upper_case(concat({"Hello ", profile.forename.value_or(""), "!"})),
                    bottom_left({15, 180}),
                    {.size = 28, .align = alignment::centre, .width = 290, .height = 70});
    last_training_ =
        &view().add_text("", centred({centre_x, 202}), {.colour = palette::quiet_text});
    add_carousel();
    add_dots();
    start_ = &view().add_image("menustart.png", centred({centre_x, 410})).on_release([this] {
      startfunction();
    });

    // Wraps the stored number, counted from 1, into the positions there are. With 3 positions, 3
    // stays 3 and 5 becomes 2.
    plantext((profile.first_plan - 1) % positions_ + 1);
  }

 private:
  void add_carousel() {
    const action previous = [this] { previousplanfunction(); };
    const action next = [this] { nextplanfunction(); };
    const auto add_arrow = [this](std::string_view image, double x, const action& step) {
      const placement place = centred({x, name_strip.centre().y});
      // The touch area has its own size, whatever the scale of the image. With a single position
      // the image is hidden, and a tap merely shows position 1 again.
      view().add_touch_area(place.box_of({40, 60})).on_tap(step);
      view().add_image(image, place, 0.2).set_shown(positions_ > 1);
    };

    view().add_rect(across_display(name_strip.top - 5, name_strip.bottom() + 5), palette::teal);
    view().add_rect(name_strip, palette::dark_teal);
    name_ = &view().add_text("", centred(name_strip.centre()),
                             {.size = 22, .align = alignment::centre, .width = 208});
    add_arrow("suurnoolvasak.png", 25, previous);
    add_arrow("suurnoolparem.png", 295, next);
    // The plans follow the finger, so a move to the right brings in the previous one.
    add_swipelistener(view(), name_strip,
                      {.finger_moved_right = previous, .finger_moved_left = next});
  }

  void add_dots() {
    // With one position the dots are made almost invisible rather than left out, as plantext still
    // needs current_dot_.
    const double opacity = positions_ > 1 ? 1 : 0.01;
    for (int plan = 1; plan <= positions_; ++plan) {
      view().add_image("tumering.png", centred(dot_of(plan))).set_opacity(opacity);
    }
    current_dot_ = &view().add_image("helering.png", centred(dot_of(1))).set_opacity(opacity);
  }

  // Centres the row of dots whatever its length. Three positions give offsets of -15, 0 and 15,
  // and four run from -22.5 to 22.5, which is why the division is by 2.0.
  point dot_of(int plan) const { return {centre_x + 15 * (plan - (positions_ + 1) / 2.0), 345}; }

  /// Shows one position of the carousel, which may be a gap among the plan numbers. It reads all
  /// before it changes anything, so that a file that cannot be read leaves the carousel as it was.
  void plantext(int plan) {
    const std::string name = read_header(files_, plan).name.value_or("");
    const std::string last_training = lasttrainingfunction(read_history(files_, plan), today_);
    const bool exists = plan_exists(files_, plan);

    shown_ = plan;
    name_->set_text(name);
    current_dot_->move_to(dot_of(plan));
    last_training_->set_text("Last training: " + last_training);
    // At a gap there is no plan to start, so hiding the button keeps its number out of
    // run_.globalvariable.
    start_->set_shown(exists);
  }

  // Both directions wrap around. With 3 positions, going back from 1 gives 3, and going on from 3
  // gives 3 % 3 + 1 = 1.
  void previousplanfunction() { plantext(shown_ == 1 ? positions_ : shown_ - 1); }
  void nextplanfunction() { plantext(shown_ % positions_ + 1); }

  void startfunction() {
    // Tells the plan screen which plan to show.
    run_.globalvariable = shown_;
    leave_for(scene_name::plan);
  }

  void addplanfunction() {
    plan_exists(files_, max_plans) ? refuse_another_plan(app_) : leave_for(scene_name::level1);
  }

  void profilefunction() {
    run_.tothelevel1 = profile_mode::profile;
    leave_for(scene_name::level1);
  }

  void leave_for(scene_name next) {
    // The back key returns from level1 to this screen only if this is set.
    run_.lastlevel = scene_name::pealeht;
    app_.go_to(next);
  }

  // Follows the highest plan number, not how many plans there are, so plans 1 and 3 give 3
  // positions. The minimum of 1 keeps the remainders in this class from dividing by zero.
  const int positions_ = std::max(highest_plan(files_), 1);
  int shown_ = 1;
  text_node* name_ = nullptr;
  text_node* last_training_ = nullptr;
  node* current_dot_ = nullptr;
  node* start_ = nullptr;
};

}  // namespace

std::unique_ptr<scene> build_pealeht(context& app) {
  return std::make_unique<pealeht_screen>(app);
}

}  // namespace kovelta
