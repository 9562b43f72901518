#pragma once

#include <chrono>

#include "common/dates.h"
#include "common/pinned.h"

namespace kovelta {

using std::chrono::milliseconds;

class clock_source : pinned {
 public:
  virtual ~clock_source() = default;

  /// The wall clock, which the user may set back.
  virtual moment now() const = 0;

  /// Time since any fixed start; it never runs backwards.
  virtual milliseconds uptime() const = 0;

  date today() const { return local_date(now()); }
};

class device_clock final : public clock_source {
 public:
  moment now() const override {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
  }

  milliseconds uptime() const override {
    return std::chrono::floor<milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
  }
};

}  // namespace kovelta
