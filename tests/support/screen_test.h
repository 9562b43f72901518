#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/memory_disk.h"
#include "support/phone_user.h"
#include "support/plain_host.h"
#include "support/sample_data.h"

namespace kovelta {

/// What the user is told of a file that cannot be read, or saved.
inline constexpr std::string_view read_failure = "Could not read your data.";
inline constexpr std::string_view save_failure = "Could not save your data.";

/// A user with a phone whose files are in memory.
class screen_test : public testing::Test, public phone_user {
 protected:
  ~screen_test() override { switch_off(); }

  /// Starts the app on `disk`, ending any earlier run, and stays on the splash.
  void launch_to_splash();
  /// The same, and waits out the splash.
  void launch();
  /// The same with a profile, unless `disk` has one, and a plan 1 of these routines.
  void launch_with_plan(const std::vector<std::string>& routines);

  /// "(missing)" when there is no such file.
  std::string file(const std::string& name) const;

  memory_disk disk;
  source_assets assets;
  moment launch_time = sample::now;  ///< When the splash ends.

 private:
  even_metrics metrics_;
  silent_console console_;
};

}  // namespace kovelta
