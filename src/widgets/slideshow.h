#pragma once

#include "datafiles/exercise.h"
#include "platform/group.h"

namespace kovelta {

/// Shows an exercise's pictures in turn, one a second, up to the first that it lacks.
class slideshow : pinned {
 public:
  /// Adds the picture, of picture_size, and starts.
  slideshow(scheduler& timers, group& view, point corner, picture_names pictures);

  /// Shows another exercise's first picture. The beat and the count of steps go on unchanged.
  void set_pictures(picture_names pictures);

  void pause() { taimerike_.cancel(); }
  /// The next step comes a whole second from now.
  void resume();

 private:
  /// One step.
  void changepics();
  void show(std::size_t index);

  scheduler& timers_;
  group& view_;
  image_node& picture_;
  picture_names pictures_;
  std::size_t reached_ = 0;
  timer taimerike_;  ///< Runs the steps.
};

}  // namespace kovelta
