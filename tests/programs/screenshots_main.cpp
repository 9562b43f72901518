// kovelta_screenshots DIR WIDTH HEIGHT
//
// Writes DIR/<stop>.png for every stop of the tour, on three years of training.

#include <QDir>
#include <QGuiApplication>

#include <cstdlib>
#include <iostream>

#include "drive/screenshot.h"
#include "platform/qt/compiled_resources.h"
#include "platform/qt/conversions.h"
#include "support/plain_host.h"
#include "support/sample_data.h"
#include "support/tour.h"

namespace kovelta {
namespace {

// One user walks through the tour from stop to stop, so each stop is reached from wherever the one
// before it ended. The first picture that cannot be saved ends the walk.
bool write_screenshots(const QDir& folder, QSize display) {
  const compiled_resources shipped;
  const typesetter texts;
  renderer pixels(shipped, texts);
  silent_console console;
  memory_disk disk;
  // Multiplied before divided: 3 / 10 by itself would be 0 in whole numbers.
  disk.files = seasoned_user(shipped, trainings_in_ten_years * 3 / 10);

  phone_user user;
  user.switch_on({disk, shipped, texts, console, sample::now});
  for (const tour_stop& stop : tour()) {
    stop.reach(user);
    const QImage shot = take_screenshot(user.phone(), pixels, texts, display);
    // QImage picks the format from the .png ending. It does not create a missing folder, so the
    // save then fails.
    if (!shot.save(folder.filePath(to_qt(stop.name + ".png")))) return false;
  }
  return true;
}

}  // namespace
}  // namespace kovelta

int main(int argc, char** argv) {
  kovelta::sample::enter_time_zone();
  // Qt reads this when the application object is made, so it has to be set before that.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication qt(argc, argv);
  const QStringList arguments = QGuiApplication::arguments();
  if (arguments.size() == 4 &&
      kovelta::write_screenshots(arguments[1], {arguments[2].toInt(), arguments[3].toInt()})) {
    return EXIT_SUCCESS;
  }
  // Reached by a wrong number of arguments as well as by a picture that could not be written.
  std::cerr << "usage: kovelta_screenshots EXISTING_DIR WIDTH HEIGHT\n";
  return EXIT_FAILURE;
}
