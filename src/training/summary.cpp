/*
 * Shows the figures of the training held in run_.finished and lets the body weight be corrected
 * before the user moves on. A new weight goes from the number editor into weight_ and its tile,
 * and reaches no file until then. The three buttons in the bar all leave through leave_for, which
 * saves the weight, notes the level and changes the scene.
 */
#include "common/durations.h"
#include "common/text.h"
#include "datafiles/history_writing.h"
#include "training/screens.h"
#include "widgets/dialinput.h"
#include "widgets/frame.h"
#include "widgets/recordsoverlay.h"
#include "widgets/screen.h"

namespace kovelta {
namespace {

enum class tile_look {
  disc,
  ring,  ///< Marks a tile that opens something.
};

// Refers to nodes that belong to the view, so that the caller can attach a handler to the image
// and change the figure later.
struct tile {
  node& image;
  text_node& value;
};

tile add_tile(group& view, point centre, tile_look look, std::string_view value,
              std::string_view label) {
  node& image = look == tile_look::ring ? view.add_image("sininering.png", centred(centre), 0.4)
                                        : view.add_image("bluecircle.png", centred(centre), 0.6);
  text_node& figure =
      view.add_text(value, centred(centre), {.size = 25, .align = alignment::centre, .width = 102});
  // The label lies 24 below the centre of the tile, under the figure: for a tile at y 118 it is at
  // 142.
  view.add_text(label, centred(centre + point{0, 24}), {});
  return {image, figure};
}

/// The figures of the training that was finished last, and the day's body weight.
class summary_screen final : public screen {
 public:
  explicit summary_screen(context& app) : screen(app) {
    app_.track_screen("summary");
    add_headerbar(view(), 40);
    add_title(view(), "SUMMARY", 22, 20);
    add_tiles();
    add_exit("statsnew.png", bar_left, "Summary to Stats view", [this] { statsfunction(); });
    add_exit("calendarnew.png", centre_x, "Summary to Calendar view", [this] { calfunction(); });
    add_exit("checkvalge.png", bar_right, "Summary to Plan (main) view",
             [this] { donefunction(); });
  }

 private:
  void add_tiles() {
    using enum tile_look;
    const training_result& result = run_.finished;
    // The count is shown as a figure and also picks the look: one record or more gives a ring,
    // none a disc.
    const std::size_t records = result.recordtable.size();
    add_tile(view(), {80, 118}, disc,
             std::to_string(result.globaalnesumma) + "/" + std::to_string(result.harjutustearv),
             "exercises");
    add_tile(view(), {240, 118}, disc, number_text(result.calories), "kcal. burnt");
    add_tile(view(), {centre_x, 228}, disc,
             durationtext(result.globaltrainingtime, duration_form::padded), "duration");

    add_tile(view(), {80, 338}, records > 0 ? ring : disc, std::to_string(records), "new records")
        .image.on_release(
            [this] { records_list_.recordsfunction(run_.finished.recordtable, profile_.units); },
            [this] { app_.track_press("Display all records in summary"); });

    const tile weight = add_tile(view(), {240, 338}, ring, weight_text(), "weight");
    weight.image.on_release([this] { weightdialogfunction(); });
    // Kept so that weightokfunction can rewrite the figure without drawing the tile again. It is
    // null until this line has run.
    weight_figure_ = &weight.value;
  }

  void add_exit(std::string_view image, double x, std::string_view event, action leave) {
    // The closure keeps event as a view and not as a copy of the text, so callers must pass text
    // that outlives the button, as the string literals in the constructor do.
    add_bar_button(view(), image, x).on_release(std::move(leave), [this, event] {
      app_.track_press(event);
    });
  }

  std::string weight_text() const { return concat({weight_.text, " ", mass_unit(profile_.units)}); }

  void weightdialogfunction() {
    // The step also sets the guard, which is 1000 - 0.5 = 999.5 in metric units and 1000 - 1 = 999
    // otherwise.
    const double step = profile_.units == unit_system::metric ? 0.5 : 1;
    dial_.open({.start = weight_.text,
                .unit = mass_unit(profile_.units),
                .step = step,
                .guard = 1000 - step},
               [this](const written_number& applied) { weightokfunction(applied); });
  }

  /// Takes the weight from the number editor, unless it is 0. Nothing is saved yet.
  void weightokfunction(const written_number& applied) {
    if (applied.value == 0) return;
    // Text and value are taken together, since the tile and the files use the text while the
    // checks for 0 use the value.
    weight_ = applied;
    weight_figure_->set_text(weight_text());
  }

  /// Saves the weight into the profile and the trained plan's history.
  void weightfunction() {
    files_.change([&](transaction& files) {
      // A weight of 0 stands for none known and must not enter the profile. The history gets its
      // record in either case, and also when the weight was not edited. Both writes belong to one
      // change.
      if (weight_.value != 0) save_body_weight(files, weight_.text);
      append_weightrecord(files, run_.finished.globallog, weight_.text);
    });
    app_.track_press("Saving new weight after training");
  }

  void statsfunction() { leave_for(scene_name::generalstats); }
  void calfunction() { leave_for(scene_name::calendar); }
  void donefunction() { leave_for(scene_name::plan); }

  void leave_for(scene_name next) {
    // Saved before anything else, so that if the saving throws, neither the level nor the scene
    // has changed.
    weightfunction();
    run_.lastlevel = scene_name::summary;
    app_.go_to(next);
  }

  // Must stay above weight_, which is initialised from it. It is read once, so the units stay the
  // same for as long as the screen lives.
  const profilerecord profile_ = read_profile(files_);
  // Without a weight in the profile the tile starts at 0, and weightokfunction accepts no 0, so a
  // weight once entered can be replaced but not cleared.
  written_number weight_ = profile_.weight.value_or(written_number{0, "0"});
  text_node* weight_figure_ = nullptr;
  recordsoverlay records_list_{app_, view(), "Last"};
  dialinput dial_{app_, view()};
};

}  // namespace

std::unique_ptr<scene> build_summary(context& app) {
  return std::make_unique<summary_screen>(app);
}

}  // namespace kovelta
