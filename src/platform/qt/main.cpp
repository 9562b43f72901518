/*
 * Starts the host and then the app on its services; the connection, declared last, is destroyed
 * first, so events stop before either goes.
 */
#include <QApplication>
#include <QStandardPaths>

#include "build_keys.h"
#include "platform/qt/qt_host.h"
#include "shell/application.h"

int main(int argc, char** argv) {
  const QApplication qt(argc, argv);
  // Part of the path that AppDataLocation gives below, so it is set first.
  QApplication::setApplicationName("Kovelta");

  kovelta::qt_host device(
      QStandardPaths::writableLocation(QStandardPaths::AppDataLocation).toStdString());
  kovelta::application app(device.services(kovelta::build_keys()));
  const auto connection = device.open(app.events());
  return QApplication::exec();
}
