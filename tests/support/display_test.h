#pragma once

#include <gmock/gmock.h>

#include <span>

#include "platform/stage.h"
#include "platform/touch_router.h"
#include "support/manual_clock.h"
#include "support/plain_host.h"

namespace kovelta {

using namespace std::chrono_literals;

/// A bare display tree with a finger and a clock, for what is tested without a screen.
class display_test : public testing::Test {
 protected:
  void wait(milliseconds time) {
    clock.run_for(time, timers, [this] { timers.run_due([](const action& due) { due(); }); });
  }

  /// Down at the first point, through the others, and up at the last after `time`.
  void touch(std::initializer_list<point> path, milliseconds time = 0ms) {
    finger.down(*path.begin());
    for (const point at : std::span(path).subspan(1)) finger.move(at);
    wait(time);
    finger.up(*std::rbegin(path));
    display.free_retired();
  }

  manual_clock clock{moment()};
  even_metrics metrics;
  source_assets assets;
  scheduler timers{clock};
  stage display{metrics, assets, timers};
  group root{display};
  touch_router finger{root, clock};
};

}  // namespace kovelta
