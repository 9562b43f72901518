#include "common/text.h"
#include "datafiles/done_records.h"
#include "datafiles/routines.h"
#include "training/picture_area.h"
#include "training/screens.h"
#include "training/set_editor.h"
#include "widgets/frame.h"
#include "widgets/screen.h"
#include "widgets/swipelistener.h"

namespace kovelta {
namespace {

using namespace std::chrono_literals;

constexpr double title_y = 27;
constexpr double resting_position = -10;
constexpr scroll_range content_range{
    .moves_from = 2, .lowest = -43, .per_row = set_editor::row_pitch};

/// The logging of a running training's exercises, one at a time.
class training2_screen final : public screen {
 public:
  explicit training2_screen(context& app) : screen(app) {
    if (run_.trainingexercisenumber > harjutustearv()) {
      throw file_error("The routine can no longer be read.");
    }
    run_.firstopen = false;
    add_title_band();
    add_bar();
    loadexercisefunction(run_.trainingexercisenumber, read_done_records(files_));
  }

 private:
  void add_title_band() {
    const action previous = [this] { leftfunction(); };
    const action next = [this] { rightfunction(); };
    add_headerbar(view()).stop_taps();
    title_ = &view().add_text("", centred({centre_x, title_y}),
                              {.size = 18, .align = alignment::centre, .width = 224, .height = 46});
    left_arrow_ = &view().add_image("suurnoolvasak.png", centred({}), 0.2).on_tap(previous);
    right_arrow_ = &view().add_image("suurnoolparem.png", centred({}), 0.2).on_tap(next);
    add_swipelistener(view(), swipe_strip(0, 55),
                      {.finger_moved_right = previous, .finger_moved_left = next});
  }

  void add_bar() {
    add_bottombar(view());
    set_buttons_ = &view().add_group();
    add_bar_button(*set_buttons_, "menuadd.png", bar_left).on_tap([this] {
      sets_.addsetfunction();
    });
    add_bar_button(*set_buttons_, "deletenew.png", centre_x).on_tap([this] {
      sets_.deletefunction10();
    });
    done_button_ = &add_bar_button(view(), "checkvalge.png", bar_right).on_tap([this] {
      exercisedonefunction();
    });
  }

  /// How many exercises the routine has.
  int harjutustearv() const { return static_cast<int>(exercises_.size()); }
  std::size_t index() const { return static_cast<std::size_t>(run_.trainingexercisenumber - 1); }
  routineline& exercise() { return exercises_.at(index()); }

  /// Shows an exercise, counted from 1, as done if the done records say so. What it shows has been
  /// read already, so that a file that cannot be read leaves the exercise on show.
  void loadexercisefunction(int number, std::span<const donerecord> records) {
    run_.trainingexercisenumber = number;
    const bool done = find_done_record(records, exercise().name) != nullptr;
    pictures_.show(exercise(), done);
    sets_.edit(exercise(), index());
    show_title();

    const bool has_set_buttons = exercise().type != exercise_type::time;
    set_buttons_->set_shown(has_set_buttons);
    done_button_->move_to({has_set_buttons ? bar_right : centre_x, bar_centre_y});
    scrolling_.list().slide_to_y(resting_position, 200ms);
  }

  void show_title() {
    title_->set_text(concat({exercise().name, " ", std::to_string(run_.trainingexercisenumber), "/",
                             std::to_string(harjutustearv())}));
    const double to_arrow = title_->text_width() / 2 + 24;
    left_arrow_->move_to({centre_x - to_arrow, title_y});
    right_arrow_->move_to({centre_x + to_arrow, title_y});
  }

  /// Switches to another exercise, counted from 1.
  void reloadexercisefunction(int number) {
    loadexercisefunction(number, read_done_records(files_));
  }

  /// To the previous exercise, if there is one.
  void leftfunction() {
    if (run_.trainingexercisenumber > 1) reloadexercisefunction(run_.trainingexercisenumber - 1);
  }

  /// To the next exercise, or from the last to the overview.
  void rightfunction() {
    if (is_last()) return menufunction(app_);
    reloadexercisefunction(run_.trainingexercisenumber + 1);
  }

  bool is_last() const { return run_.trainingexercisenumber == harjutustearv(); }

  void exercisedonefunction() {
    save_and_go_on([&](transaction& files) { mark_done(files, routine_, index()); });
  }

  void cancelexercisefunction() {
    app_.ask("Are you sure you want to cancel this exercise?", "Yes", [this] {
      save_and_go_on([&](transaction& files) { removedonefunction(files, exercise().name); });
    });
  }

  /// Saves a change of the done records and goes on as rightfunction() does. The records that the
  /// next exercise shows are read with the change, so that nothing is left to read once it holds.
  void save_and_go_on(const std::function<void(transaction&)>& edit) {
    std::vector<donerecord> records;
    files_.change([&](transaction& files) {
      edit(files);
      if (!is_last()) records = read_done_records(files);
    });
    if (is_last()) return menufunction(app_);
    loadexercisefunction(run_.trainingexercisenumber + 1, records);
  }

  const routine_key routine_{run_.plannumber, run_.daynumber};
  std::vector<routineline> exercises_ = read_routine(files_, routine_);
  scrolllistener scrolling_{view(), 70, 400, content_range};
  picture_area pictures_{app_, scrolling_.list(), [this] { cancelexercisefunction(); }};
  set_editor sets_{app_, view(), scrolling_, routine_};
  text_node* title_ = nullptr;
  node* left_arrow_ = nullptr;
  node* right_arrow_ = nullptr;
  group* set_buttons_ = nullptr;
  node* done_button_ = nullptr;
};

}  // namespace

std::unique_ptr<scene> build_training2(context& app) {
  return std::make_unique<training2_screen>(app);
}

void menufunction(context& app) {
  app.go_to(scene_name::training);
}

}  // namespace kovelta
