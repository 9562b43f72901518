/*
 * Starts the app on the in-memory disk and reads its files back. The clock begins three seconds
 * before launch_time, so waiting out the splash lands exactly on it.
 */
#include "support/screen_test.h"

namespace kovelta {
namespace {

constexpr auto splash_time = 3s;

}  // namespace

void screen_test::launch_to_splash() {
  switch_on({disk, assets, metrics_, console_, launch_time - splash_time});
}

void screen_test::launch() {
  launch_to_splash();
  wait(splash_time);
}

void screen_test::launch_with_plan(const std::vector<std::string>& routines) {
  // try_emplace keeps a file that the test has already put there, whereas the day files below are
  // overwritten.
  disk.files.try_emplace("myfile.txt", sample::profile);
  disk.files.try_emplace("plan1.txt", sample::header("Strength"));
  for (std::size_t index = 0; index < routines.size(); ++index) {
    disk.files["plan1day" + std::to_string(index + 1) + ".txt"] = routines[index];
  }
  launch();
}

std::string screen_test::file(const std::string& name) const {
  return disk.exists(name) ? disk.files.at(name) : "(missing)";
}

}  // namespace kovelta
