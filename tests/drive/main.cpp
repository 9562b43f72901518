/*
 * Runs the driver as a command-line program: it reads the options, launches the app, and answers
 * each line of standard input with one line of JSON until the input ends.
 */
#include <QGuiApplication>

#include <iostream>
#include <optional>
#include <string>

#include "drive/driver.h"

namespace kovelta {
namespace {

constexpr int usage_error = 2;

std::optional<driver::settings> read_settings(const QStringList& arguments) {
  driver::settings chosen{.now = device_clock().now()};
  for (qsizetype index = 1; index < arguments.size(); index += 2) {
    const QString& option = arguments[index];
    // A missing value reads as an empty string, which the checks below turn down.
    const QString value = arguments.value(index + 1);
    bool understood = false;
    if (option == "--documents") {
      chosen.documents = value.toStdString();
      understood = true;
    } else if (option == "--now") {
      chosen.now = moment(std::chrono::seconds(value.toLongLong(&understood)));
    } else if (option == "--seed") {
      chosen.seed = value.toULongLong(&understood);
    } else if (option == "--display") {
      // "1080x2340" gives 1080 and 2340. An unreadable part gives 0, which makes the size empty.
      chosen.display = {value.section('x', 0, 0).toInt(), value.section('x', 1).toInt()};
      understood = !chosen.display.isEmpty();
    }
    if (!understood) return std::nullopt;
  }
  return chosen.documents.empty() ? std::nullopt : std::optional(chosen);
}

}  // namespace
}  // namespace kovelta

int main(int argc, char** argv) {
  // Qt picks its platform while the application object is constructed, so this has to come first.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication qt(argc, argv);

  const auto settings = kovelta::read_settings(QGuiApplication::arguments());
  if (!settings) {
    std::cerr << "usage: kovelta_drive --documents DIR [--now EPOCH] [--seed N] [--display WxH]\n";
    return kovelta::usage_error;
  }

  kovelta::driver phone(*settings);
  for (std::string command; std::getline(std::cin, command);) {
    // Flushed so that a program at the other end of a pipe gets its answer before it sends the
    // next command.
    std::cout << phone.run(command) << '\n' << std::flush;
  }
}
