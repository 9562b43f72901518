/*
 * Shows the form on which a plan is described, and passes the answers on to the screen that
 * creates it. Boxes change the screen's own fields, and the grid asks those fields again to draw
 * what is chosen. Confirming checks that every category has a value, gathers the answers into a
 * plan_choices and, for younger users, asks for consent first. Nothing is stored in the run's
 * state before that handover.
 */
#include <optional>

#include "generator/choice_grid.h"
#include "generator/muscle_selection.h"
#include "generator/screens.h"
#include "widgets/frame.h"
#include "widgets/screen.h"
#include "widgets/textinput.h"

namespace kovelta {
namespace {

// This age is still warned: 16 gets the question, 17 goes straight on.
constexpr double oldest_warned = 16;
constexpr text_prompt name_prompt{.label = "The name of the trainingplan",
                                  .label_size = 18,
                                  .limit = 20,
                                  .cancel_on = trigger::tap};

/// Chooses a value in place of any other, or takes it back.
template <class Value>
void toggle(std::optional<Value>& chosen, Value value) {
  // With gym chosen, releasing gym again leaves nothing chosen, while releasing home replaces it.
  // At most one value is held at a time.
  chosen = chosen == value ? std::nullopt : std::optional(value);
}

/// The generator form: the name, level, muscles, goal and location of the plan to be.
class generate_screen final : public screen {
 public:
  explicit generate_screen(context& app) : screen(app) {
    add_headerbar(view());
    view().add_touch_area(title_area).on_tap([this] { plannameinputfunction(); });
    // Set before any tap can arrive, as both the name editor and the confirmation use this node.
    name_ = &add_title(view(), "Training Name");

    grid_.add_heading("Level");
    grid_.add_row({box("Beginner", training_level::beg), box("Experienced", training_level::med),
                   box("Advanced", training_level::pro)});
    grid_.add_heading("Muscles");
    grid_.add_row({box(muscle_group::abs), box(muscle_group::back), box(muscle_group::chest)});
    // The last box is written out by hand because it stands for no single group: it asks about and
    // toggles the whole selection.
    grid_.add_row({box(muscle_group::legs),
                   box(muscle_group::arms),
                   {"All", [this] { return muscles_.is_all(); }, [this] { alltogglefunction(); }}});
    grid_.add_heading("Goal");
    grid_.add_row({box("Weight loss", training_goal::weightloss),
                   box("Muscle growth", training_goal::musclegrowth)});
    grid_.add_heading("Location");
    grid_.add_row({box("Gym", training_location::gym), box("Home", training_location::home)});

    add_bar_button(view(), "checkvalge.png", centre_x).on_release([this] {
      confirmgeneratefunction();
    });
  }

 private:
  choice_box box(std::string label, training_level level) {
    // The box reads the field at each redraw instead of keeping a copy, so choosing another level
    // also clears this one on the screen.
    return {std::move(label), [this, level] { return level_ == level; },
            [this, level] { leveltogglefunction(level); }};
  }

  choice_box box(muscle_group group) {
    // The box fills by is_singled_out, while the confirmed plan goes by `includes`; the two
    // questions are asked separately.
    return {group_title(group), [this, group] { return muscles_.is_singled_out(group); },
            [this, group] { muscletogglefunction(group); }};
  }

  choice_box box(std::string label, training_goal goal) {
    return {std::move(label), [this, goal] { return goal_ == goal; },
            [this, goal] { goaltogglefunction(goal); }};
  }

  choice_box box(std::string label, training_location location) {
    return {std::move(label), [this, location] { return location_ == location; },
            [this, location] { locationtogglefunction(location); }};
  }

  // The name has no field of its own: the editor is given the title's text node, and confirming
  // reads the name back from there.
  void plannameinputfunction() { name_editor_.open(name_prompt, *name_); }
  void leveltogglefunction(training_level level) { toggle(level_, level); }
  void muscletogglefunction(muscle_group group) { muscles_.toggle(group); }
  void alltogglefunction() { muscles_.toggle_all(); }
  void goaltogglefunction(training_goal goal) { toggle(goal_, goal); }
  void locationtogglefunction(training_location location) { toggle(location_, location); }

  void confirmgeneratefunction() {
    // The optionals are dereferenced below, so this check has to come first. The name is not part
    // of it: an untouched title goes through as the plan's name.
    if (!level_ || !goal_ || !location_ || muscles_.empty()) {
      return app_.tell("Please select at least one value from each category!");
    }
    const plan_choices choices{.tp_planname = name_->text(),
                               .tp_level = *level_,
                               .tp_goal = *goal_,
                               .tp_location = *location_,
                               .tp_abs = muscles_.includes(muscle_group::abs),
                               .tp_back = muscles_.includes(muscle_group::back),
                               .tp_chest = muscles_.includes(muscle_group::chest),
                               .tp_legs = muscles_.includes(muscle_group::legs),
                               .tp_arms = muscles_.includes(muscle_group::arms)};
    if (run_.tp_age > oldest_warned) return hand_over(choices);

    // The choices are captured by copy, because the answer may come after this function has
    // returned.
    const action agewarninglistener = [this, choices] { hand_over(choices); };
    app_.ask(
        "Kovelta does not advise people from your age to perform exercises with weights. You "
        "should contact professional before going to the gym.",
        "I am aware, continue", agewarninglistener);
  }

  // The choices must be in place before the scene changes, since the next screen reads them while
  // it is being built.
  void hand_over(const plan_choices& choices) {
    run_.chosen_plan = choices;
    app_.go_to(scene_name::generateplan);
  }

  std::optional<training_level> level_;
  muscle_selection muscles_;
  std::optional<training_goal> goal_;
  std::optional<training_location> location_;

  text_node* name_ = nullptr;
  // The grid and the editor are initialised before the constructor's body runs, which is what lets
  // the body add rows at once.
  choice_grid grid_{view(), 59};
  textinput name_editor_{app_, view()};
};

}  // namespace

std::unique_ptr<scene> build_generate(context& app) {
  return std::make_unique<generate_screen>(app);
}

}  // namespace kovelta
