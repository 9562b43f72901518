/*
 * Shows one routine of a plan at a time and leads on to training, skipping, editing, statistics,
 * the calendar and deletion. cycle_ holds the state of each routine, read when the screen is built
 * and again after a skip, and current_ is the routine on show. Arrows, swipes and indicators go
 * through show, which reads the routine's file and then calls draw to rebuild the indicators and
 * the panel. What the next screen needs is left in run_ before the scene changes.
 */
#include <algorithm>

#include "common/text.h"
#include "datafiles/history_writing.h"
#include "datafiles/plans.h"
#include "datafiles/routines.h"
#include "training/exercise_counts.h"
#include "training/routinecycle.h"
#include "training/screens.h"
#include "widgets/frame.h"
#include "widgets/palette.h"
#include "widgets/screen.h"
#include "widgets/swipelistener.h"

namespace kovelta {
namespace {

constexpr double indicators_y = 82;
constexpr rect title_box{5, 110, 310, 60};
constexpr rect empty_panel{5, 172, 310, 70};
constexpr double counts_top = 155;
constexpr double count_line_height = 24;
constexpr double box_opacity = 0.5;

rgba box_colour(routine_state state) {
  constexpr rgba brownish_red{94, 61, 61};
  if (state == routine_state::pending) return palette::near_black;
  return state == routine_state::done ? palette::teal : brownish_red;
}

// The pitch shrinks as the row gets longer: 5 routines span 4 * 50 = 200 between the outer
// centres, 6 span 5 * 45 = 225 and 7 span 6 * 44 = 264.
double indicator_pitch(int routines) {
  if (routines <= 5) return 50;
  return routines == 6 ? 45 : 44;
}

// A pending routine shows its number, so routine 3 gives 3.png, or 3_valge.png when highlighted.
// Done and skipped share their images, and only the colour and label of the panel tell them apart.
std::string indicator_image(int routine, routine_state state, bool highlighted) {
  if (state == routine_state::pending) {
    return std::to_string(routine) + (highlighted ? "_valge.png" : ".png");
  }
  return highlighted ? "linnukeaktiivne.png" : "linnukepassiivne.png";
}

/// The hub of one plan: its routines, one at a time, and the ways to all that belongs to it.
class plan_screen final : public screen {
 public:
  explicit plan_screen(context& app) : screen(app) {
    app_.track_screen("Plan view");
    run_.globalroute = editor_route::vanaedit;
    // The training screen builds its routine key from this number and from run_.routinenumber.
    run_.plannumber = plan_;
    run_.routinenumber = 1;

    add_headerbar(view());
    add_title(view(), read_header(files_, plan_).name.value_or("Training Plan"));
    panel_ = &view().add_group();
    add_steppers();
    indicators_ = &view().add_group();
    add_bar_button(view(), "statsnew.png", 46).on_release([this] { planstatsfunction(); });
    add_bar_button(view(), "calendarnew.png", 122).on_release([this] { plancalendarfunction(); });
    add_bar_button(view(), "deletenew.png", 198).on_tap([this] { deleteplanalert(); });
    add_bar_button(view(), "editnew.png", 274).on_release([this] { planeditfunction(); });

    // Comes after both groups have been added, since drawing clears panel_ and indicators_, which
    // are null until then.
    show(cycle_.opening_routine());
  }

 private:
  /// What the panel of a routine shows.
  struct routine_panel {
    int routine = 1;
    std::vector<std::string> lines;  ///< What it trains.
  };

  /// A plan without any routine file shows one empty routine.
  routinecycle read_cycle(const documents& files) const {
    // The minimum of 1 is also what routinecycle requires, and it keeps next_after from taking a
    // remainder by zero.
    return {std::max(routine_count(files, plan_), 1), read_history(files, plan_).marks()};
  }

  routine_panel read_panel(const documents& files, int routine) const {
    return {routine, exercise_counts(read_routine(files, {plan_, routine}))};
  }

  void add_steppers() {
    const action previous = [this] { left(); };
    const action next = [this] { right(); };
    // The title box has its centre at x 5 + 310 / 2 = 160, which puts the arrows at 30 and 290.
    const point to_arrow{130, 0};
    view()
        .add_image("suurnoolvasak.png", centred(title_box.centre() - to_arrow), 0.25)
        .on_tap(previous);
    view()
        .add_image("suurnoolparem.png", centred(title_box.centre() + to_arrow), 0.25)
        .on_tap(next);
    add_swipelistener(view(), swipe_strip(100, 190),
                      {.finger_moved_right = previous, .finger_moved_left = next});
  }

  // To the previous and the next routine, round the ends.
  void left() { show(current_ == 1 ? cycle_.routines() : current_ - 1); }
  void right() { show(next_after(current_, cycle_)); }

  // Routines count from 1, so the remainder is taken before 1 is added. Of 4 routines, 3 gives 3 %
  // 4 + 1 = 4, and 4 gives 4 % 4 + 1 = 1.
  static int next_after(int routine, const routinecycle& cycle) {
    return routine % cycle.routines() + 1;
  }

  void indicatortouchfunction(int routine) { show(routine); }

  /// Reads first, so that a file that cannot be read leaves the routine on show.
  void show(int routine) { draw(read_panel(files_, routine)); }

  void draw(const routine_panel& panel) {
    // Set first, because both steps below read current_.
    current_ = panel.routine;
    drawindicatorsfunction();
    descriptiontexts(panel.lines);
  }

  void drawindicatorsfunction() {
    indicators_->clear();
    const int routines = cycle_.routines();
    for (int routine = 1; routine <= routines; ++routine) {
      // Spreads the row evenly about centre_x. Four routines at pitch 50 get the offsets -75, -25,
      // 25 and 75. Dividing by 2.0 keeps the half that an even count needs.
      const double x = centre_x + indicator_pitch(routines) * (routine - (routines + 1) / 2.0);
      const bool current = routine == current_;
      node& indicator = indicators_->add_image(
          indicator_image(routine, cycle_.state_of(routine), current), centred({x, indicators_y}));
      if (!current) indicator.on_release([this, routine] { indicatortouchfunction(routine); });
    }
  }

  /// Draws the current routine: its title, what it trains, and its buttons or its state.
  void descriptiontexts(const std::vector<std::string>& lines) {
    const routine_state state = cycle_.state_of(current_);
    const double lines_height = count_line_height * static_cast<double>(lines.size());
    rect panel_box = empty_panel;
    // Panel and button row grow by the same amount. Three lines add 72, so the panel is 142 high
    // and the row below moves from y 209 to 281.
    panel_box.height += lines_height;

    panel_->clear();
    for (const rect& box : {title_box, panel_box}) {
      panel_->add_rect(box, box_colour(state)).set_opacity(box_opacity);
    }
    panel_->add_text(upper_case(routine_title(current_)), centred(title_box.centre()),
                     {.size = 27});
    // Below an empty first line, a line apart whatever the face's own spacing.
    double line_top = counts_top;
    for (const std::string& line : lines) {
      // The increment takes effect before the value is used, so the first line has its top at 155
      // + 24 = 179 and the second at 203.
      panel_->add_text(line, top_left({20, line_top += count_line_height}), {.size = 20});
    }

    const double row_y = 209 + lines_height;
    const auto add_to_row = [&](std::string_view image, double x) -> node& {
      return panel_->add_image(image, centred({x, row_y}), 0.25);
    };
    // Only a pending routine gets buttons. A done or skipped one shows its label until a new cycle
    // makes it pending again.
    if (state == routine_state::pending) {
      add_to_row("startbutton.png", 86).on_tap([this] { startroutinefunction(); });
      add_to_row("skipbutton.png", 234).on_tap([this] { skiproutinefunction(); });
    } else {
      add_to_row(state == routine_state::done ? "donetext.png" : "skippedtext.png", centre_x);
    }
  }

  void startroutinefunction() {
    run_.routinenumber = current_;
    // With firstopen set, the training screen empties the done records and takes its start time.
    // With addtopast off, finishing leads to the summary and not to the calendar.
    run_.firstopen = true;
    run_.addtopast = false;
    leave_for(scene_name::training);
  }

  void skiproutinefunction() {
    app_.ask("Are you sure you want to skip the routine?", "OK", [this] { skipalertlistener(); });
  }

  /// The user has confirmed the skip. What follows is read with it, so that once it is saved
  /// nothing is left to read.
  void skipalertlistener() {
    // Both are filled within the change but used only after it, so if the change throws, the
    // screen keeps the cycle and the routine it had.
    routinecycle cycle = cycle_;
    routine_panel next;
    files_.change([&](transaction& files) {
      // Appended before the history is read, so that the new cycle counts this skip. If it was the
      // last pending routine, read_cycle returns a cycle with all of them pending.
      append_skiprecord(files, {plan_, current_});
      cycle = read_cycle(files);
      // Moves on to the neighbour, round the end, even if that one is already done. Only the
      // opening of the screen looks for a pending routine.
      next = read_panel(files, next_after(current_, cycle));
    });
    cycle_ = std::move(cycle);
    draw(next);
  }

  void deleteplanalert() {
    app_.ask("Are you sure you want to delete this training plan?", "Yes",
             [this] { deletealertlistener(); });
  }

  /// The user has confirmed the deletion.
  void deletealertlistener() { deleteplanfunction(); }

  void deleteplanfunction() {
    files_.change([&](transaction& files) { delete_plan(files, plan_); });
    app_.plans.plan_deleted(plan_);
    // Asked after the deletion, so the answer no longer counts this plan. While another plan is
    // left the way leads to pealeht, otherwise to level1 with the menu as the level before it.
    if (highest_plan(files_) > 0) return app_.go_to(scene_name::pealeht);
    run_.lastlevel = scene_name::menu;
    app_.go_to(scene_name::level1);
  }

  void planstatsfunction() { leave_for(scene_name::generalstats); }
  void plancalendarfunction() { leave_for(scene_name::calendar); }
  void planeditfunction() { leave_for(scene_name::make); }

  void leave_for(scene_name next) {
    run_.lastlevel = scene_name::plan;
    app_.go_to(next);
  }

  // Must stay above cycle_, whose initialiser reads the files of this plan. Members are
  // initialised in the order they are declared.
  const int plan_ = run_.globalvariable;
  routinecycle cycle_ = read_cycle(files_);
  int current_ = 1;
  group* panel_ = nullptr;
  group* indicators_ = nullptr;
};

}  // namespace

std::unique_ptr<scene> build_plan(context& app) {
  return std::make_unique<plan_screen>(app);
}

}  // namespace kovelta
