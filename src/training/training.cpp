#include <algorithm>

#include "common/durations.h"
#include "common/text.h"
#include "datafiles/history_writing.h"
#include "datafiles/routines.h"
#include "training/finishing.h"
#include "training/overview_row.h"
#include "training/screens.h"
#include "widgets/frame.h"
#include "widgets/screen.h"
#include "widgets/scrolllistener.h"

namespace kovelta {
namespace {

constexpr double list_top = 70;
constexpr double row_pitch = 85;

/// The overview of a running training. The training outlives it: the screen is built afresh after
/// every visit to an exercise or to the plan editor.
class training_screen final : public screen {
 public:
  explicit training_screen(context& app) : screen(app) {
    const listing shown = run_.firstopen ? begin_training() : read_listing();
    app_.track_screen("training");
    run_.daynumber = routine_.number;
    run_.trainingexercisenumber = 0;

    add_rows(shown);
    add_headerbar(view()).stop_taps();
    add_title(view(), routine_title(routine_.number));
    add_bottombar(view());
    add_controls();
  }

 private:
  /// What the overview lists.
  struct listing {
    unit_system units = unit_system::metric;
    std::vector<routineline> exercises;
    std::vector<donerecord> done;
  };

  listing read_listing() const {
    return {read_profile(files_).units, read_routine(files_, routine_), read_done_records(files_)};
  }

  /// Reads what a new training lists within the change that empties the done file, so that a file
  /// that cannot be read begins nothing.
  listing begin_training() {
    listing shown;
    files_.change([&](transaction& files) {
      shown.units = read_profile(files).units;
      shown.exercises = read_routine(files, routine_);
      clear_done_records(files);
    });
    run_.firstopen = false;
    run_.initialseconds = now();
    return shown;
  }

  void add_rows(const listing& shown) {
    for (const routineline& exercise : shown.exercises) {
      group& slot = scrolling_.list().add_group({0, list_top + row_pitch * harjutustearv_});
      const donerecord* record = find_done_record(shown.done, exercise.name);
      node& row = record != nullptr ? add_done_row(slot, exercise, *record, shown.units)
                                    : add_pending_row(slot, exercise);
      row.on_tap([this, number = ++harjutustearv_] { exercisefunction(number); });
    }
    scrolling_.set_row_count(harjutustearv_);
  }

  /// A training added to a past day has no use for the clock, and its buttons close up.
  void add_controls() {
    const bool past = run_.addtopast;
    clock_ = &view().add_text("", centred({centre_x, bar_centre_y}),
                              {.size = 35, .align = alignment::centre, .width = 170});
    clock_->set_opacity(past ? 0.01 : 1);
    updateclockfunction();
    kellataimer_ = app_.events.timers.every_frame([this] { updateclockfunction(); });

    add_bar_button(view(), "editnew.png", past ? 89.5 : bar_left).on_release([this] {
      editfunction();
    });
    add_bar_button(view(), "finishnew.png", past ? 214.5 : bar_right).on_tap([this] {
      finishbuttonfunction();
    });
  }

  moment now() const { return app_.device.clock.now(); }

  /// Zero when the device's clock has been set back to before the start.
  std::chrono::seconds duration_at(moment instant) const {
    return std::max(instant, run_.initialseconds) - run_.initialseconds;
  }

  void updateclockfunction() {
    clock_->set_text(durationtext(duration_at(now()), duration_form::padded));
  }

  /// Opens the logging of an exercise, counted from 1.
  void exercisefunction(int number) {
    run_.trainingexercisenumber = number;
    app_.go_to(scene_name::training2);
  }

  void editfunction() {
    run_.globalroute = editor_route::vanatraining;
    run_.lastlevel = scene_name::training;
    app_.go_to(scene_name::make);
  }

  /// Reads as a change does, so that a file that cannot be read never passes for nothing done.
  std::ptrdiff_t count_done() {
    std::ptrdiff_t done = 0;
    files_.change([&](transaction& files) { done = std::ssize(read_done_records(files)); });
    return done;
  }

  void finishbuttonfunction() {
    const auto done = count_done();
    if (done == 0) {
      app_.track_press("Skipping training without any execrises peformed");
      app_.ask("You did not perform any exercises. This training will be skipped!", "Continue",
               [this] { emptytrainingalertlistener(); });
    } else if (done < harjutustearv_) {
      app_.track_press(concat({"skipping execrises. Done: ", std::to_string(done), " out total of",
                               std::to_string(harjutustearv_)}));
      app_.ask(
          "One or more of the exercises were not saved.Do you want to continue? (To save the "
          "exercise, press on the exercise and then click done button)",
          "Yes", [this] { unsavedalertlistener(); });
    } else {
      finishtrainingfunction();
    }
  }

  /// The user has confirmed that a training with nothing done becomes a skip.
  void emptytrainingalertlistener() {
    files_.change([&](transaction& files) { append_skiprecord(files, routine_); });
    app_.go_to(scene_name::plan);
  }

  /// The user has confirmed finishing with some exercises not done.
  void unsavedalertlistener() { finishtrainingfunction(); }

  void finishtrainingfunction() {
    run_.addtopast ? save_to_past_day() : save_for_summary();
    app_.track_press("finish training");
    app_.go_to(run_.addtopast ? scene_name::calendar : scene_name::summary);
  }

  void save_to_past_day() {
    files_.change(
        [&](transaction& files) { record_past_training(files, routine_, run_.globaldate); });
  }

  void save_for_summary() {
    const moment end = now();
    training_result result;
    files_.change([&](transaction& files) {
      result = record_training(files, routine_, {today_, end, duration_at(end)});
    });
    run_.finished = std::move(result);
  }

  const routine_key routine_{run_.plannumber, run_.routinenumber.value()};
  int harjutustearv_ = 0;  ///< How many exercises the routine has.
  scrolllistener scrolling_{view(), list_top, 400, {.moves_from = 4, .lowest = -20, .per_row = 90}};
  text_node* clock_ = nullptr;
  timer kellataimer_;  ///< Keeps the clock's text up to date.
};

}  // namespace

std::unique_ptr<scene> build_training(context& app) {
  return std::make_unique<training_screen>(app);
}

}  // namespace kovelta
