#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/image_library.h"
#include "platform/scheduler.h"
#include "platform/text_metrics.h"

namespace kovelta {

/// What all display objects share.
class stage : pinned {
 public:
  stage(const text_metrics& text_sizes, const resources& shipped, scheduler& frames)
      : metrics(text_sizes), images(shipped), timers(frames) {}

  const text_metrics& metrics;
  const image_library images;
  scheduler& timers;

  void request_repaint() { needs_repaint_ = true; }
  bool take_repaint_request() { return std::exchange(needs_repaint_, false); }

  /// Keeps something removed alive until the event is over, since its own code may be running.
  void retire(std::shared_ptr<void> removed) { retired_.push_back(std::move(removed)); }

  void free_retired() {
    // A destructor may retire more.
    while (!retired_.empty()) std::exchange(retired_, {}).clear();
  }

 private:
  bool needs_repaint_ = false;
  std::vector<std::shared_ptr<void>> retired_;
};

}  // namespace kovelta
