#pragma once

#include "app/context.h"

namespace kovelta {

/// A modal layer on top of a screen. For as long as it lives, the back key does nothing and its dim
/// background keeps touches and taps from the screen.
class overlay : pinned {
 public:
  overlay(context& app, group& view, rgba dim_colour);
  ~overlay();

  group& layer() const { return layer_; }
  /// The background, for an overlay that closes when that is pressed.
  node& dim() const { return dim_; }

 private:
  context& app_;
  group& layer_;
  node& dim_;
};

}  // namespace kovelta
