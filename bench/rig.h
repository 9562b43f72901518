#pragma once

#include <QImage>
#include <QTemporaryDir>

#include "platform/posix_directory.h"
#include "platform/qt/compiled_resources.h"
#include "platform/qt/renderer.h"
#include "support/phone_user.h"
#include "support/plain_host.h"

namespace kovelta {

using seconds = std::chrono::duration<double>;

seconds time_of(const action& work);

/// A seasoned user's phone with real files, fonts and pixels, on a display of 1080 by 2340.
class rig : public phone_user {
 public:
  /// Launches the app.
  explicit rig(int trainings);
  ~rig() { switch_off(); }

  void paint();
  /// Goes on the tour as far as this stop.
  void go_to(std::string_view stop);

 private:
  QTemporaryDir folder_;
  posix_directory documents_{folder_.path().toStdString()};
  compiled_resources shipped_;
  typesetter texts_;
  renderer renderer_{shipped_, texts_};
  silent_console console_;
  QImage display_{1080, 2340, QImage::Format_RGB32};
};

}  // namespace kovelta
