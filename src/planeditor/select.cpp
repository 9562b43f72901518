/*
 * Shows one exercise on a card, with a slideshow, a description that can be laid open, and one
 * button that either adds the exercise to a routine or removes it. The exercise is handed over by
 * the scene that opens this one, and the routine comes from the plan and day numbers in the run
 * state, which that scene must have set beforehand. Adding and removing both write in a
 * transaction and then go back.
 */
#include "datafiles/routines.h"
#include "planeditor/exercise_lookup.h"
#include "planeditor/plan_edits.h"
#include "planeditor/screens.h"
#include "platform/image_library.h"
#include "widgets/palette.h"
#include "widgets/pictures.h"
#include "widgets/screen.h"
#include "widgets/slideshow.h"

namespace kovelta {
namespace {

constexpr rect card{25, 60, picture_size.width, 320};
constexpr rect title_box{card.left, card.top, card.width, 50};
constexpr rect picture_box = top_left({card.left, title_box.bottom()}).box_of(picture_size);
// Halfway between the picture's lower edge and the card's. The title ends at 60 + 50 = 110, where
// the picture begins, and the card ends at 60 + 320 = 380.
constexpr double buttons_y = (picture_box.bottom() + card.bottom()) / 2;
constexpr double button_inset = 40;

/// The exercise detail, shown over either editor: it adds its exercise to the routine being edited,
/// or removes it.
class select_screen final : public screen {
 public:
  explicit select_screen(context& app) : screen(app) {
    view().add_image("backnew.png", centred({40, 30}), 0.4).on_tap([this] {
      backcancelfunction(app_);
    });
    view().add_rect(card, palette::teal);
    // Without an exercise only the card and the way back are drawn. The handlers below use
    // exercise_, pictures_ and description_ unchecked, so they may be attached only past this
    // point.
    if (!exercise_) return;

    view().add_text(
        exercise_->name, centred(title_box.centre()),
        {.size = 18, .align = alignment::centre, .width = title_box.width, .height = 44});
    pictures_.emplace(app_.events.timers, view(), picture_box.origin(), exercise_->pictures);
    description_ = &add_picture_panel(view(), picture_box, [this] { descriptiontoggle(); });
    add_description(*description_, picture_box, exercise_->description);
    add_buttons();
  }

 private:
  void add_buttons() {
    const auto add_button = [this](std::string_view image, double x, action tapped) {
      view().add_image(image, centred({x, buttons_y}), 0.3).on_tap(std::move(tapped));
    };
    add_button("question.png", card.left + button_inset, [this] { descriptiontoggle(); });
    // Decided once, by name, as the screen is built. That is enough because either button leaves
    // the screen after its change.
    if (checkinroutine(read_routine(files_, edit_.routine), exercise_->name)) {
      add_button("deletenew.png", card.right() - button_inset, [this] { removefromroutine(); });
    } else {
      add_button("checkvalge.png", card.right() - button_inset, [this] { okfunction(); });
    }
  }

  // Reached from both the picture panel and the question button, which share one flag: the first
  // tap shows the text and pauses the slideshow, the next undoes both.
  void descriptiontoggle() {
    describing_ = !describing_;
    description_->set_shown(describing_);
    describing_ ? pictures_->pause() : pictures_->resume();
  }

  /// Adds the exercise.
  void okfunction() {
    files_.change([this](transaction& files) { edit_.add(files, with_starting_sets(*exercise_)); });
    // Comes after the change, so an exception from it leaves the detail open.
    app_.go_back();
  }

  void removefromroutine() {
    files_.change([this](transaction& files) { edit_.remove_named(files, exercise_->name); });
    app_.go_back();
  }

  const std::optional<catalogueline> exercise_ = handed_over_exercise(app_);
  const routine_edit edit_{{run_.plannumber, run_.daynumber}, today_, routine_in_training(run_)};
  std::optional<slideshow> pictures_;
  group* description_ = nullptr;
  bool describing_ = false;
};

}  // namespace

std::unique_ptr<scene> build_select(context& app) {
  return std::make_unique<select_screen>(app);
}

void backcancelfunction(context& app) {
  app.go_back();
}

}  // namespace kovelta
