#pragma once

#include <map>
#include <string>

#include "platform/seeded_random.h"
#include "support/simulated_phone.h"

namespace kovelta {

/// Works the app at random, with a liking for what it has not tried yet. It never exits the app.
/// It throws std::runtime_error when it finds the back key dead, a timer left behind or the display
/// kept lit for nothing.
class random_user {
 public:
  /// `script` gets every command for kovelta_drive before it is carried out.
  random_user(simulated_phone& phone, std::uint64_t seed, line_sink& script)
      : phone_(phone), random_(seed), script_(script) {}

  /// One gesture, entry, answer or pause.
  void act();

 private:
  struct experience {
    int taps = 0;
    std::string led_to;  ///< The scene, when it was last tapped.
  };

  void answer_alert();
  void use_keyboard(const field_state& field);
  void press_back();
  void pause();
  void tap_something_on_show();
  void tap(point at);
  void drag(point from, point to);
  void wait(milliseconds time);
  void finger(std::string_view command, void (simulated_phone::*phase)(point), point at);

  point anywhere();
  bool chance(int percent) { return random_.draw(100) <= percent; }

  simulated_phone& phone_;
  seeded_random random_;
  line_sink& script_;
  std::map<std::string, int, std::less<>> actions_on_;  ///< By scene.
  std::map<std::string, experience> controls_;          ///< By scene and label.
};

}  // namespace kovelta
