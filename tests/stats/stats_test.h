#pragma once

#include <algorithm>

#include "support/screen_test.h"

namespace kovelta {

class stats_test : public screen_test {
 protected:
  static std::string days_ago(int days, std::string_view time = "0:40:0", int calories = 200) {
    return sample::training(add_days(sample::today, -days), "routine one", time, calories);
  }

  /// Goes from home through the plan view to the first page.
  void open_stats(const std::string& history) {
    disk.files["plan1log.txt"] = history;
    launch_with_plan({sample::bench()});
    tap("menustart.png");
    phone().take_tracked();
    tap("statsnew.png");
  }

  void next_page() { tap(point{285, 120}); }
  void previous_page() { tap(point{35, 120}); }

  /// What a tile, or an entry of the legend, shows beside its label.
  std::string value_of(std::string_view label) {
    const auto shown = texts();
    return shown.at(std::ranges::find(shown, label) - shown.begin() + 1);
  }

  /// The centres of the graph's points, from left to right.
  std::vector<point> points() {
    std::vector<point> found;
    for (const drawn_object& object : phone().objects()) {
      const auto* shape = std::get_if<shape_figure>(&object.look);
      if (shape && shape->kind == shape_kind::circle) found.push_back(object.box.centre());
    }
    return found;
  }

  /// What is written above them.
  std::string point_values() {
    std::string values;
    for (const drawn_object& object : phone().objects()) {
      const auto* text = std::get_if<text_figure>(&object.look);
      if (!text || text->type.face != typeface::system) continue;
      values += (values.empty() ? "" : " ") + text->text;
    }
    return values;
  }
};

}  // namespace kovelta
