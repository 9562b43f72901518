#pragma once

#include "support/screen_test.h"

namespace kovelta {

/// The calendar of plan 1, which opens at March 2026: from 23 February to 5 April.
class calendar_screen_test : public screen_test {
 protected:
  void open_calendar(std::optional<std::string> history = std::nullopt,
                     const std::vector<std::string>& routines = {sample::bench()}) {
    if (history) disk.files["plan1log.txt"] = *std::move(history);
    launch_with_plan(routines);
    tap("menustart.png");
    phone().take_tracked();
    tap("calendarnew.png");
  }

  /// The numbers of the days that have a ring.
  std::vector<std::string> ringed_days() {
    std::vector<std::string> days;
    const std::vector<drawn_object> objects = phone().objects();
    for (std::size_t index = 0; index < objects.size(); ++index) {
      const auto* shape = std::get_if<shape_figure>(&objects[index].look);
      if (shape != nullptr && shape->kind == shape_kind::circle && shape->outline.width > 0) {
        while (label_of(objects.at(index)).empty()) ++index;
        days.push_back(label_of(objects[index]));
      }
    }
    return days;
  }
};

}  // namespace kovelta
