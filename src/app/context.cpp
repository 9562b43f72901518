#include "app/context.h"

#include <utility>

namespace kovelta {
namespace {

constexpr const char* alert_title = "Alert";

}  // namespace

context::context(const host& services, scene_builder build)
    : device(services),
      files(services.documents),
      web(services.usage),
      game(services.usage),
      events(services),
      build_(build) {}

void context::go_to(scene_name next) {
  events.scenes.replace(name_of(next), [&] { return build_(*this, next); });
  run.levelname = next;
}

void context::open_above(scene_name next) {
  events.scenes.push(name_of(next), [&] { return build_(*this, next); });
  beneath_ = std::exchange(run.levelname, next);
}

void context::go_back() {
  events.scenes.pop();
  run.levelname = beneath_;
}

void context::tell(std::string message, std::string button) {
  events.alerts.raise({alert_title, std::move(message), {std::move(button)}});
}

void context::ask(std::string question, std::string confirmation, action confirmed) {
  events.alerts.raise({alert_title, std::move(question), {std::move(confirmation), "Cancel"}},
                      [confirmed = std::move(confirmed)](int button) {
                        if (button == 1) confirmed();
                      });
}

void context::track_screen(std::string_view name) {
  web.start("Kovelta", device.keys.tracking_id);
  web.record_screen(name);
}

void context::track_press(std::string_view label) {
  web.record_event("userAction", "button press", label);
}

}  // namespace kovelta
