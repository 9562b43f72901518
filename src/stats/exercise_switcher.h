#pragma once

#include "app/globals.h"
#include "platform/group.h"

namespace kovelta {

/// The title band of an exercise's pages. A swipe over it moves `identity` round `exercisearray`.
class exercise_switcher : pinned {
 public:
  /// `switched` runs after every swipe.
  exercise_switcher(group& view, globals& run, action switched);

  /// Empty for an exercise that the history does not hold.
  void show_name(std::string_view name);

 private:
  void previousexercise() { step(-1); }
  void nextexercise() { step(1); }
  void step(int places);

  globals& run_;
  action switched_;
  text_node* title_ = nullptr;
  node* left_arrow_ = nullptr;
  node* right_arrow_ = nullptr;
};

}  // namespace kovelta
