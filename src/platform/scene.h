#pragma once

#include <memory>

#include "platform/group.h"

namespace kovelta {

/// One screenful of display objects with the state behind them. Its constructor builds it whole,
/// and it is destroyed, timers and all, at the end of the event in which it is left.
class scene : pinned {
 public:
  explicit scene(stage& shared) : view_(std::make_shared<group>(shared)) {}
  virtual ~scene() = default;

 protected:
  group& view() const { return *view_; }

  /// Runs before the scene that replaces this one is built. If it throws, this one stays.
  virtual void on_leaving() {}

  /// Runs when the scene that was opened over this one has closed.
  virtual void on_uncovered() {}

 private:
  friend class scene_stack;

  std::shared_ptr<group> view_;
};

}  // namespace kovelta
