#pragma once

#include <QSize>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/posix_directory.h"
#include "platform/qt/compiled_resources.h"
#include "platform/qt/debug_console.h"
#include "platform/qt/renderer.h"
#include "support/simulated_phone.h"

namespace kovelta {

/// The whole app with the real renderer, fonts, assets and files, worked by lines of text:
///
///     down X Y, move X Y, up X Y   one finger, in content points
///     wait MS                      moves the clock on
///     back                         presses and releases the back key
///     type TEXT, erase, submit     the keyboard
///     answer N                     presses button N, from 1, of the alert
///     shot FILE                    writes the display as a PNG
///     state                        does nothing
class driver {
 public:
  struct settings {
    std::filesystem::path documents;
    moment now;
    std::uint64_t seed = 1;
    QSize display{1080, 2340};
  };

  /// Launches the app.
  explicit driver(const settings& chosen);

  /// Gives the state after the command as one line of JSON. A command that cannot be carried out
  /// changes nothing, and its answer has an "error".
  std::string run(std::string_view command);

 private:
  void carry_out(std::string_view word, std::string_view rest);
  void give_input(std::string_view word, std::string_view rest);
  void wait(double time);
  void answer(double button);
  void shoot(std::string_view file);
  simulated_phone& keyboard();

  QSize display_;
  posix_directory documents_;
  compiled_resources shipped_;
  typesetter texts_;
  renderer renderer_{shipped_, texts_};
  debug_console console_;
  simulated_phone phone_;
};

}  // namespace kovelta
