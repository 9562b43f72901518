#pragma once

#include "support/screen_test.h"

namespace kovelta {

/// Works the screens of the plan editor.
class plan_editor_test : public screen_test {
 protected:
  static constexpr const char* dated_today = "Strength\n1 Jan. 2026\n18 March 2026";

  /// Opens plan 1, of these routines, from the plan view.
  void edit_plan(const std::vector<std::string>& routines) {
    launch_with_plan(routines);
    tap("menustart.png");
    tap("editnew.png");
  }

  /// The bottom bar lies above the list, some of whose controls look the same.
  void tap_on_bar(std::string_view image) { tap(image, all(image).size() - 1); }

  /// Opens a routine while all are closed, and goes on to the routine editor.
  void add_exercises_to(std::string_view routine) {
    tap(routine);
    tap("menuadd.png");
  }

  void delete_routine(std::string_view routine) {
    tap_on_bar("deletenew.png");
    tap(routine);
    answer("Ok");
  }

  /// Enters one of the custom exercise form's texts.
  void fill_in(std::string_view shown, std::string_view text) {
    tap(shown);
    type(text);
    tap("ok.png");
  }

  void scroll_to_end() { drag({160, 370}, {160, -2000}); }
  double top_of(std::string_view label) { return box_of(label).centre().y - 27.5; }
  rgba fill_behind(std::string_view label) { return fill_at(box_of(label).centre()); }
};

}  // namespace kovelta
