/*
 * Shows the profile form and saves it, either alone or on the way to a new plan. The choices and
 * numbers are edited in form_, while the forename and the email live in their text lines. Each
 * button leads to save_and_go_to, which joins the two into one entry, refuses an incomplete one,
 * asks before a change of units and then saves and moves on. The order of the members matters: the
 * saved profile fills the form, and the lines and boxes exist before the constructor's body writes
 * to them.
 */
#include "common/text.h"
#include "datafiles/plans.h"
#include "shell/choice_popup.h"
#include "shell/plan_limit.h"
#include "shell/profile_form.h"
#include "shell/screens.h"
#include "widgets/dialinput.h"
#include "widgets/frame.h"
#include "widgets/palette.h"
#include "widgets/screen.h"
#include "widgets/textinput.h"

namespace kovelta {
namespace {

constexpr double margin = 15;
constexpr double buttons_y = 440;
constexpr text_prompt forename_prompt{.label = "Insert your forename", .limit = 28};
constexpr text_prompt email_prompt{.label = "Insert your email", .limit = 28};
constexpr std::string_view forename_placeholder = "Forename";
constexpr std::string_view email_placeholder = "E-mail";

/// A line of text with a rule beneath it.
text_node& add_form_line(group& view, int row, std::string_view text, action edit) {
  // Rows follow each other without a gap from 58 down, so row 2 covers 146 to 190, above the boxes
  // that begin at 204.
  const rect area{0, 58 + row * 44.0, content_area.width, 44};
  view.add_touch_area(area).on_release(std::move(edit));
  view.add_line({{margin, area.bottom()}, {area.right() - margin, area.bottom()}},
                {1, palette::teal});
  return view.add_text(text, centre_left({margin, area.centre().y + 3}),
                       {.size = 20, .width = area.width - 2 * margin});
}

/// A value above a strip with its label.
struct form_box {
  text_node& value;
  text_node& label;
};

form_box add_form_box(group& view, int row, int column, std::string_view label, action edit) {
  // The steps of 149 and 102 are the size of a box plus a gap of 8. The box in row 1, column 1
  // covers 164 to 305 across and 306 to 400 down, which leaves room for the buttons at 440.
  const rect box{margin + column * 149, 204 + row * 102.0, 141, 94};
  const rect strip{box.left, box.bottom() - 28, box.width, 28};
  view.add_rect(box, palette::dark_teal).on_release(std::move(edit));
  view.add_rect(strip, palette::teal);
  return {view.add_text("", centred({box.centre().x, (box.top + strip.top) / 2}),
                        {.size = 25, .align = alignment::centre, .width = box.width - 16}),
          view.add_text(label, centred(strip.centre()), {})};
}

std::string_view gender_text(gender sex) {
  return sex == gender::male ? "Male" : "Female";
}

std::string_view units_text(unit_system units) {
  return units == unit_system::metric ? "Metric" : "Imperial";
}

std::string number_shown(const std::optional<written_number>& number) {
  // A missing number appears as 0, both in its box and as the start value of the number editor.
  return number ? number->text : "0";
}

/// A saved text that could not be shown stays as long as the placeholder stands in for it.
std::optional<std::string> entered(const text_node& line, std::string_view placeholder,
                                   const std::optional<std::string>& saved) {
  // With no saved forename and an untouched line, this gives nothing rather than the word
  // "Forename" itself.
  if (!saved && line.text() == placeholder) return std::nullopt;
  return line.text();
}

void show_saved(text_node& line, const std::optional<std::string>& saved) {
  if (saved && !saved->empty()) line.set_text(*saved);
}

/// The profile form. Its buttons either only save it, or go on to a new plan.
class level1_screen final : public screen {
 public:
  explicit level1_screen(context& app) : screen(app) {
    run_.globalroute = editor_route::uus;
    app_.track_screen("create plan");
    // Without a plan, the back key is to ask about leaving the app instead of going to the home
    // screen.
    if (highest_plan(files_) == 0) run_.lastlevel = scene_name::menu;

    add_headerbar(view());
    run_.tothelevel1 == profile_mode::profile ? add_profile_mode() : add_plan_mode();
    // This comes last, as it writes the saved values over the placeholders the members were built
    // with.
    olddata();
  }

 private:
  void add_profile_mode() {
    add_title(view(), "PROFILE", 22);
    // Saving the profile alone needs no free plan number, so this button skips the check that the
    // plan buttons make.
    view().add_image("checkvalge.png", centred({centre_x, buttons_y}), 0.4).on_release([this] {
      saveprofilefunction();
    });
  }

  void add_plan_mode() {
    add_title(view(), "CREATE PLAN", 22);
    view()
        .add_image("build.png", centred({85.5, buttons_y}))
        .on_release([this] { makeownplanfunction(); },
                    [this] { app_.track_press("make own plan"); });
    view()
        .add_image("generatenew.png", centred({234.5, buttons_y}))
        .on_release([this] { generatebuttonfunction(); },
                    [this] { app_.track_press("generate plan"); });
  }

  /// Shows the saved profile.
  void olddata() {
    show_saved(forename_, saved_.forename);
    if (form_.age) age_.set_text(form_.age->text + " years old");
    show_saved(email_, saved_.email);
    show_boxes();
  }

  // All four boxes are redrawn together, since a change of units can alter the numbers and labels
  // of weight and height as well. Until units are chosen, the labels keep the plain words they
  // were built with.
  void show_boxes() {
    gender_.value.set_text(form_.sex ? gender_text(*form_.sex) : "Male/Female");
    units_.value.set_text(form_.units ? units_text(*form_.units) : "Metric/Imperial");
    weight_.value.set_text(number_shown(form_.weight));
    height_.value.set_text(number_shown(form_.height));
    if (form_.units) {
      weight_.label.set_text(concat({"Weight (", mass_unit(*form_.units), ")"}));
      height_.label.set_text(concat({"Height (", height_unit(*form_.units), ")"}));
    }
  }

  // The editor is given the line itself, and save_and_go_to later reads the text back from it, so
  // form_ holds no copy.
  void forenamefunction() { text_editor_.open(forename_prompt, forename_); }
  void emailfunction() { text_editor_.open(email_prompt, email_); }

  void edit_age() {
    number_editor_.open({number_shown(form_.age), "y.o."}, [this](const written_number& age) {
      form_.age = age;
      age_.set_text(age.text + " years");
    });
  }

  /// Opens the number editor on the weight or the height.
  void numberdialogfunction(std::optional<written_number>& number, auto unit_of) {
    // Before units are chosen the editor shows the metric unit, but form_.units stays empty, so
    // entry() still refuses the form.
    const std::string_view unit = unit_of(form_.units.value_or(unit_system::metric));
    number_editor_.open({number_shown(number), unit, 0.5},
                        [this, &number](const written_number& applied) {
                          // The reference leads to a member of form_, which is declared ahead of
                          // the editor and so is destroyed after it.
                          number = applied;
                          show_boxes();
                        });
  }

  void genderfunction() {
    const auto row = [this](gender sex) {
      return choice_popup::row{gender_text(sex), [this, sex] {
                                 form_.sex = sex;
                                 show_boxes();
                               }};
    };
    popup_.open("Gender", {row(gender::male), row(gender::female)});
  }

  void unitsfunction() {
    const auto row = [this](unit_system units) {
      return choice_popup::row{units_text(units), [this, units] {
                                 // The choice goes through the form rather than straight into
                                 // form_.units, because the weight and the height have to be
                                 // converted or suggested along with it.
                                 form_.choose_units(units);
                                 show_boxes();
                               }};
    };
    popup_.open("Units", {row(unit_system::metric), row(unit_system::imperial)});
  }

  void saveprofilefunction() { save_and_go_to(scene_name::pealeht); }
  void makeownplanfunction() { begin_plan_in(scene_name::make); }
  void generatebuttonfunction() { begin_plan_in(scene_name::generate); }

  void begin_plan_in(scene_name next) {
    // The limit is checked before anything is saved, so a refused plan leaves the stored profile
    // untouched.
    lowest_free_plan(files_) ? save_and_go_to(next) : refuse_another_plan(app_);
  }

  void save_and_go_to(scene_name next) {
    auto entry = form_.entry(entered(forename_, forename_placeholder, saved_.forename),
                             entered(email_, email_placeholder, saved_.email));
    // Nothing has been written at this point, so the user stays on the form with what was entered.
    if (!entry) return app_.tell("Please fill in all the blanks with correct values!");

    entry->for_generator = next == scene_name::generate;
    // Only the way to the generator passes gender and age on through run_; the other two targets
    // leave those fields alone.
    if (entry->for_generator) {
      run_.tp_gender = entry->sex;
      run_.tp_age = entry->age;
    }

    if (changes_units(files_, entry->units)) {
      app_.ask("When changing the units, all the current data will be converted to the new units.",
               "Continue", [this, next, converted = *entry] {
                 // The entry is copied, since the local one is gone by the time the user answers.
                 // Nothing is saved unless the answer is to continue.
                 save(converted);
                 app_.go_to(next);
               });
    } else {
      // Saving comes before the change of scene, because the home screen reads the profile while
      // it is being built. If the save throws, the form stays.
      save(*entry);
      app_.game.record_user_event(number_text(entry->age), email_.text());
      app_.go_to(next);
    }
  }

  void save(const profile_entry& entry) {
    // The whole entry is written within a single change of the files.
    files_.change([&](transaction& files) { save_profile(files, entry); });
  }

  // Read once, when the screen is built. It fills form_ below, and later tells entered() whether a
  // text had been saved.
  const profilerecord saved_ = read_profile(files_);
  profile_form form_{saved_};

  text_node& forename_ =
      add_form_line(view(), 0, forename_placeholder, [this] { forenamefunction(); });
  text_node& age_ = add_form_line(view(), 1, "Age", [this] { edit_age(); });
  text_node& email_ = add_form_line(view(), 2, email_placeholder, [this] { emailfunction(); });
  form_box gender_ = add_form_box(view(), 0, 0, "Gender", [this] { genderfunction(); });
  form_box units_ = add_form_box(view(), 0, 1, "Units", [this] { unitsfunction(); });
  form_box weight_ = add_form_box(view(), 1, 0, "Weight",
                                  [this] { numberdialogfunction(form_.weight, mass_unit); });
  form_box height_ = add_form_box(view(), 1, 1, "Height",
                                  [this] { numberdialogfunction(form_.height, height_unit); });

  textinput text_editor_{app_, view()};
  dialinput number_editor_{app_, view()};
  choice_popup popup_{app_, view()};
};

}  // namespace

std::unique_ptr<scene> build_level1(context& app) {
  return std::make_unique<level1_screen>(app);
}

}  // namespace kovelta
