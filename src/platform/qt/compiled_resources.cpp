/*
 * Reads the app's assets from Qt's resource system, where paths start with a colon.
 */
#include "platform/qt/compiled_resources.h"

#include <QFile>
#include <QFileInfo>

#include "platform/qt/conversions.h"

namespace kovelta {
namespace {

QString location_of(const std::string& path) {
  return ":/assets/" + to_qt(path);
}

}  // namespace

bool compiled_resources::contains(const std::string& path) const {
  return QFileInfo(location_of(path)).isFile();
}

std::optional<std::string> compiled_resources::read(const std::string& path) const {
  QFile file(location_of(path));
  // The check for a plain file comes first, so a directory's path yields nothing, as a missing one
  // does.
  if (!contains(path) || !file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll().toStdString();
}

}  // namespace kovelta
