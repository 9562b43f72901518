/*
 * Seeds the random numbers from the system's generator, gathers the members into the services for
 * the app, where window_ and console_ each fill two places, and connects an engine to the window.
 */
#include "platform/qt/qt_host.h"

#include <QRandomGenerator>

namespace kovelta {

qt_host::qt_host(std::filesystem::path documents)
    : documents_(std::move(documents)), random_(QRandomGenerator::system()->generate64()) {}

host qt_host::services(analytics_keys keys) {
  return {.documents = documents_,
          .shipped = shipped_,
          .clock = clock_,
          .random = random_,
          .metrics = texts_,
          .alerts = alerts_,
          .field = window_,
          .idle = idle_,
          .window = window_,
          .console = console_,
          .usage = console_,
          .keys = std::move(keys)};
}

event_pump::connection qt_host::open(engine& events) {
  window_.setVisible(true);  // On a phone, show() would bring the status bar back.
  // Connected only now, so events delivered while the window is being shown are dropped.
  return {events_, events};
}

}  // namespace kovelta
