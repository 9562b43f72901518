/*
 * Shows the form for a custom exercise and saves what it holds. Taps on the muscle and type boxes
 * change form_, and show_choices then redraws the boxes from it, so the form alone decides what
 * looks chosen. The two texts are kept in their text nodes, not in form_, and are read when the
 * user saves. A complete form is written to the edited routine and to the list of custom exercises
 * in one change.
 */
#include "datafiles/catalogue.h"
#include "planeditor/custom_form.h"
#include "planeditor/plan_edits.h"
#include "planeditor/screens.h"
#include "widgets/frame.h"
#include "widgets/palette.h"
#include "widgets/screen.h"
#include "widgets/textinput.h"

namespace kovelta {
namespace {

constexpr rect name_box{7, 65, 306, 44};
constexpr rect description_box{7, 115, 306, 111};
constexpr double text_inset = 8;
constexpr int muscles_per_row = 4;

constexpr text_prompt name_prompt{
    .label = "Insert exercise name", .limit = 35, .commit = commit_style::ok_button};
constexpr text_prompt description_prompt{.label = "Insert description",
                                         .limit = 170,
                                         .field_size = 18,
                                         .commit = commit_style::ok_button};

// Fills rows of four from the left. Index 5 gives row 1 and column 1, so its box starts at 7 + 77
// = 84 across and 238 + 48 = 286 down; steps of 77 and 48 leave gaps of 2 between boxes.
constexpr rect muscle_box(std::size_t index) {
  const int row = static_cast<int>(index) / muscles_per_row;
  const int column = static_cast<int>(index) % muscles_per_row;
  return {name_box.left + column * 77.0, 238 + row * 48.0, 75, 46};
}

// Returns the box, not its label, so that the caller can recolour it when the choice changes.
shape_node& add_choice(group& view, const rect& box, std::string_view label, action chosen) {
  shape_node& button = view.add_rect(box, no_fill);
  button.on_release(std::move(chosen));
  view.add_text(label, centred(box.centre()), {});
  return button;
}

/// The form for an exercise of the user's own, which it adds to the routine being edited.
class custom_screen final : public screen {
 public:
  explicit custom_screen(context& app) : screen(app) {
    add_headerbar(view());
    add_title(view(), "Custom exercise");
    add_texts();
    for (std::size_t index = 0; index < muscle_choices.size(); ++index) {
      muscle_buttons_[index] = &add_choice(view(), muscle_box(index), muscle_choices[index].label,
                                           [this, index] { musclebuttonlistener(index); });
    }
    view().add_image("checkvalge.png", centred({centre_x, 440}), 0.4).on_release([this] {
      savecustomfunction();
    });
    // Has to come after the loop above, since it goes through every pointer in muscle_buttons_.
    show_choices();
  }

 private:
  void add_texts() {
    view().add_rect(name_box, palette::dark_teal).on_release([this] { opennameinput(); });
    name_ =
        &view().add_text(name_hint, centre_left({name_box.left + text_inset, name_box.centre().y}),
                         {.size = 18, .width = name_box.width - 2 * text_inset});

    const rect text = description_box.grown_by(-text_inset);
    view().add_rect(description_box, palette::dark_teal).on_release([this] {
      opendescriptioninput();
    });
    description_ = &view().add_text(description_hint, top_left(text.origin()),
                                    {.size = 17, .width = text.width, .height = text.height});
  }

  shape_node& add_type_box(double left, std::string_view label, exercise_type type) {
    return add_choice(types_, {left, 346, 148, 46}, label,
                      [this, type] { typebuttonlistener(type); });
  }

  void show_choices() {
    for (std::size_t index = 0; index < muscle_choices.size(); ++index) {
      // While no muscle is chosen, the empty optional equals none of the choices and all the
      // buttons are dimmed.
      const bool chosen = form_.muscle == muscle_choices[index];
      muscle_buttons_[index]
          ->set_fill(chosen ? palette::dark_teal : white)
          .set_opacity(chosen ? 1 : 0.5);
    }
    const auto mark = [](shape_node& box, bool chosen) {
      box.set_fill(chosen ? palette::dark_teal : no_fill)
          .set_outline({2, chosen ? palette::dark_teal : white});
    };
    mark(reps_box_, form_.type == exercise_type::reps_sets);
    mark(time_box_, form_.type == exercise_type::time_sets);
    // Without a muscle, or with cardio, both type boxes are hidden. Cardio's type needs no box,
    // because choose_muscle sets it.
    types_.set_shown(form_.offers_types());
  }

  void opennameinput() { text_editor_.open(name_prompt, *name_); }
  void opendescriptioninput() { text_editor_.open(description_prompt, *description_); }

  void musclebuttonlistener(std::size_t index) {
    form_.choose_muscle(muscle_choices[index]);
    show_choices();
  }

  void typebuttonlistener(exercise_type type) {
    form_.type = type;
    show_choices();
  }

  void savecustomfunction() {
    // A text never entered is still the hint here, and the form counts that as missing, just like
    // an empty text.
    auto exercise = form_.exercise(name_->text(), description_->text());
    if (!exercise) {
      app_.tell("Please fill all information!", "Ok");
      app_.game.record_design_event("CustomError", "custom");
      return;
    }
    const routine_edit edit{{run_.plannumber, run_.daynumber}, today_};
    files_.change([&](transaction& files) {
      // The id is taken from the draft being changed and set before either write, so the copy in
      // the routine and the one in the custom list share it. hand_over_row matches a row to its
      // original by that id.
      exercise->id = next_custom_id(files);
      edit.add(files, *exercise);
      append_custom_exercise(files, *exercise);
    });
    app_.go_to(scene_name::maketraining);
    app_.tell("Exercise was successfully added to this routine!", "Continue");
  }

  custom_form form_;
  text_node* name_ = nullptr;
  text_node* description_ = nullptr;
  std::array<shape_node*, muscle_choices.size()> muscle_buttons_{};
  // Must stand before the two type boxes, whose initialisers already draw into it. Members are set
  // up in the order of their declaration, and all of them before the constructor's body runs.
  group& types_ = view().add_group();
  shape_node& reps_box_ = add_type_box(8, "Weight | Reps | Sets", exercise_type::reps_sets);
  shape_node& time_box_ = add_type_box(164, "Time | Sets", exercise_type::time_sets);
  textinput text_editor_{app_, view()};
};

}  // namespace

std::unique_ptr<scene> build_custom(context& app) {
  return std::make_unique<custom_screen>(app);
}

}  // namespace kovelta
