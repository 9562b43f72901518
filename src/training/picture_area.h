#pragma once

#include "training/stopwatch.h"
#include "widgets/slideshow.h"

namespace kovelta {

/// The head of the exercise logging: the pictures, the two panels that can cover them, and the
/// round buttons across their foot.
class picture_area : pinned {
 public:
  /// `content` is the scrolling layer that it lies in.
  picture_area(context& app, group& content, action cancel_exercise);

  /// With both panels closed. Only an exercise that is done can be cancelled.
  void show(const catalogueline& exercise, bool done);

 private:
  // Open or close the description and the stopwatch.
  void helpfunction() { toggle(description_panel_); }
  void clockfunction() { toggle(stopwatch_panel_); }

  void toggle(group& panel);
  void close_panel();

  group& content_;
  slideshow pictures_;
  group& description_panel_;
  text_node& description_;
  group& stopwatch_panel_;
  stopwatch stopwatch_;
  group& cancel_button_;
  group* open_panel_ = nullptr;
};

}  // namespace kovelta
