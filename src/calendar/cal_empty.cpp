/*
 * Shows that the opened day has no training and offers a button to add one. The day comes from
 * `globaldate`, which stays as it is for the routine choice that follows.
 */
#include "calendar/captions.h"
#include "calendar/day_heading.h"
#include "calendar/screens.h"
#include "widgets/frame.h"
#include "widgets/palette.h"
#include "widgets/screen.h"

namespace kovelta {
namespace {

constexpr double band_edge = 40;
constexpr rect panel = centred(content_area.centre()).box_of({240, 170});

/// A day without training, to which one can be added.
class cal_empty_screen final : public screen {
 public:
  explicit cal_empty_screen(context& app) : screen(app) {
    app_.track_screen("calendar empty - adding training");
    add_headerbar(view(), band_edge);
    add_title(view(), day_caption(run_.globaldate), day_title_size, band_edge / 2);

    // Added first, so that the text and the button lie on top of it.
    view().add_rect(panel, palette::teal);
    view().add_text("No training", centred({centre_x, panel.top + 45}), {.size = 25});
    view().add_image("menuadd.png", centred({centre_x, panel.bottom() - 58}), 0.5).on_tap([this] {
      // Tells `addtraining` which day screen opened it, so it has to be set before that screen is
      // built.
      run_.pastlevel = scene_name::cal_empty;
      app_.go_to(scene_name::addtraining);
    });
  }
};

}  // namespace

std::unique_ptr<scene> build_cal_empty(context& app) {
  return std::make_unique<cal_empty_screen>(app);
}

}  // namespace kovelta
