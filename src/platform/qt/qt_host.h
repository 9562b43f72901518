#pragma once

#include <filesystem>

#include "platform/host.h"
#include "platform/posix_directory.h"
#include "platform/qt/back_key_filter.h"
#include "platform/qt/compiled_resources.h"
#include "platform/qt/debug_console.h"
#include "platform/qt/phone_window.h"
#include "platform/qt/system_idle_timer.h"
#include "platform/seeded_random.h"

namespace kovelta {

/// All that Qt supplies to the app. It needs a QApplication, and must outlive the app.
class qt_host : pinned {
 public:
  explicit qt_host(std::filesystem::path documents);

  host services(analytics_keys keys);

  /// Shows the window, which serves the engine for as long as the connection lives.
  event_pump::connection open(engine& events);

  QWidget& window() { return window_; }

 private:
  posix_directory documents_;
  compiled_resources shipped_;
  device_clock clock_;
  seeded_random random_;
  system_idle_timer idle_;
  debug_console console_;
  typesetter texts_;
  renderer renderer_{shipped_, texts_};
  event_pump events_{clock_, [this] { window_.update(); }};
  phone_window window_{renderer_, events_};
  native_alerts alerts_{window_, events_};
  back_key_filter back_key_{events_, alerts_};
};

}  // namespace kovelta
