#pragma once

#include <functional>
#include <vector>

#include "support/memory_disk.h"
#include "support/phone_user.h"

namespace kovelta {

inline constexpr std::size_t screen_count = 26;

/// Three trainings a week.
inline constexpr int trainings_in_ten_years = 1560;

/// The files of someone whose plan 1 has three routines of eight shipped exercises, and who has
/// trained them in turn, with slowly rising loads, until two days before sample::today.
file_map seasoned_user(const resources& shipped, int trainings);

struct tour_stop {
  std::string name;  ///< The scene's, followed by "-" and a word when it is not its first sight.
  std::function<void(phone_user&)> reach;

  std::string scene() const { return name.substr(0, name.find('-')); }
  bool is_first_sight() const { return name == scene(); }
};

/// What the walk needs to know of the files that it walks over.
struct tour_settings {
  std::string forename = "Mart";
  /// Done in the training, one after the other from the first; the routine holds more.
  int exercises_logged = 1;
  /// Typed into the custom exercise form.
  std::string custom_name = "Sled push";
  std::string custom_description = "Push the sled the length of the hall.";
};

/// A walk from the splash through every screen and overlay, for a seasoned_user() on sample::today,
/// or for files that match the settings. A first sight is reached by a single touch or wait.
std::vector<tour_stop> tour(const tour_settings& settings = {});

}  // namespace kovelta
