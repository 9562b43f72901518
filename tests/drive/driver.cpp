/*
 * Turns lines of text into touches, keys, waits and screenshots on a simulated phone, and answers
 * each with the phone's state as JSON. run() splits off the first word, carry_out() handles what
 * works even after the app has ended, and give_input() passes the rest on to the phone. A command
 * is refused by throwing refused_command, which run() turns into the "error" of the answer.
 */
#include "drive/driver.h"

#include <QJsonDocument>

#include <cmath>
#include <stdexcept>

#include "common/numbers.h"
#include "common/text.h"
#include "drive/screenshot.h"
#include "drive/state_report.h"
#include "platform/qt/conversions.h"

namespace kovelta {
namespace {

// The one exception that run() catches; others pass through to the caller.
class refused_command : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

double number_in(std::string_view text) {
  const auto number = parse_number(text);
  if (!number) throw refused_command("expected a number");
  return *number;
}

point point_in(std::string_view text) {
  const auto numbers = split(trimmed(text), ' ');
  if (numbers.size() != 2) throw refused_command("expected X and Y");
  return {number_in(numbers[0]), number_in(numbers[1])};
}

}  // namespace

// phone_ is declared last in the class, so the members handed to it here are built before it and
// destroyed after it.
driver::driver(const settings& chosen)
    : display_(chosen.display),
      documents_(chosen.documents),
      phone_({documents_, shipped_, texts_, console_, chosen.now, chosen.seed}) {}

std::string driver::run(std::string_view command) {
  const std::size_t space = command.find(' ');
  // Only the first space is dropped, so "type  hi" with two spaces types " hi".
  const std::string_view rest = space == std::string_view::npos ? "" : command.substr(space + 1);
  QString error;
  try {
    carry_out(trimmed(command.substr(0, space)), rest);
  } catch (const refused_command& refusal) {
    error = refusal.what();
  }

  QJsonObject state = report_state(phone_);
  if (!error.isEmpty()) state["error"] = error;
  return QJsonDocument(state).toJson(QJsonDocument::Compact).toStdString();
}

void driver::carry_out(std::string_view word, std::string_view rest) {
  if (word == "state") return;
  if (word == "shot") return shoot(trimmed(rest));
  if (word == "wait") return wait(number_in(rest));
  // The three commands above come before this check so that an ended app can still be looked at.
  if (phone_.ended()) throw refused_command("the app has ended");
  give_input(word, rest);
}

void driver::give_input(std::string_view word, std::string_view rest) {
  if (word == "down") return phone_.down(point_in(rest));
  if (word == "move") return phone_.move(point_in(rest));
  if (word == "up") return phone_.up(point_in(rest));
  if (word == "back") return phone_.back();
  if (word == "type") return keyboard().type(rest);
  if (word == "erase") return keyboard().erase();
  if (word == "submit") return keyboard().submit();
  if (word == "answer") return answer(number_in(rest));
  throw refused_command("unknown command");
}

void driver::wait(double time) {
  if (time < 0) throw refused_command("the clock does not run backwards");
  // The time is rounded to whole milliseconds, so 16.6 waits 17. Once the app has ended, waiting
  // does nothing and is no error.
  if (!phone_.ended()) phone_.wait(milliseconds(std::llround(time)));
}

void driver::answer(double button) {
  if (!phone_.shown_alert()) throw refused_command("no alert to answer");
  // Comparing with each offered button avoids converting the number: 1.5 or 0 equals none of them
  // and is refused.
  for (int offered = 1; phone_.can_answer(offered); ++offered) {
    if (offered == button) return phone_.answer(offered);
  }
  throw refused_command("the alert has no such button");
}

void driver::shoot(std::string_view file) {
  if (file.empty() ||
      !take_screenshot(phone_, renderer_, texts_, display_).save(to_qt(file), "PNG")) {
    throw refused_command("cannot write the file");
  }
}

simulated_phone& driver::keyboard() {
  if (!phone_.can_type()) throw refused_command("no field has the keyboard");
  return phone_;
}

}  // namespace kovelta
