/*
 * Writes trainings, skips and weights to a plan's history. A training becomes a block of lines
 * that record_text() builds in a fixed order: training, date, time, calories, then the done
 * exercises. append_training() puts that block at the end, while insertpastrecord() reads the
 * whole history and sorts its lines to either side of the block.
 */
#include "datafiles/history_writing.h"

#include <utility>

#include "common/durations.h"
#include "common/numbers.h"
#include "datafiles/done_records.h"
#include "datafiles/exercise_lines.h"
#include "datafiles/file_names.h"
#include "datafiles/history_lines.h"

namespace kovelta {
namespace {

std::string ended_line(history_line kind, std::string_view rest) {
  return history_text(kind, rest) + '\n';
}

// An exercise counts as done by its name alone, so two lines with the same name are both copied.
// Lines that do not parse are left out.
std::string done_exercise_lines(const documents& files, routine_key routine) {
  const auto done = read_done_records(files);
  return edit_lines(files.text(routinefile(routine)),
                    [&](std::string_view line) -> std::optional<std::string> {
                      const auto exercise = parse_routineline(line);
                      if (!exercise || !find_done_record(done, exercise->name)) return std::nullopt;
                      return std::string(line);
                    });
}

std::string record_text(const documents& files, const training_entry& training) {
  const std::string epoch = std::to_string(training.epoch.time_since_epoch().count());
  const std::string duration = training.duration
                                   ? durationtext(*training.duration, duration_form::plain)
                                   : std::string(untimed_word);
  return ended_line(history_line::training, routinelabel(training.routine.number)) +
         ended_line(history_line::daterecord, concat({datekey(training.day), "|", epoch})) +
         ended_line(history_line::time, duration) +
         ended_line(history_line::calories, number_text(training.calories)) +
         done_exercise_lines(files, training.routine);
}

}  // namespace

void append_training(transaction& files, const training_entry& training) {
  files.append(planlogfile(training.routine.plan), record_text(files, training));
}

void insertpastrecord(transaction& files, const training_entry& training) {
  const std::string name = planlogfile(training.routine.plan);
  std::string before;
  std::string after;
  std::string* side = &before;
  std::string held;  // A training line waits for the date line that decides its side.

  std::vector<std::string_view> fields;
  files.read_lines(name, [&](std::string_view line) {
    split(line, '|', fields);
    const history_line kind = kind_of(fields);
    // Only a date line with a readable epoch picks the side; other lines keep to the side last
    // chosen, at first `before`. Trainings stored as Monday, Friday, Tuesday with a new one from
    // Wednesday become Monday, Tuesday, the new one, Friday.
    if (const auto epoch = kind == history_line::daterecord ? epoch_in(fields) : std::nullopt) {
      // At an equal epoch the new training goes ahead of the stored one.
      side = *epoch < training.epoch ? &before : &after;
    }
    *side += std::exchange(held, {});
    (kind == history_line::training ? held : *side).append(line).push_back('\n');
  });
  *side += held;
  files.write(name, std::move(before) + record_text(files, training) + after);
}

void append_skiprecord(transaction& files, routine_key routine) {
  files.append(planlogfile(routine.plan),
               ended_line(history_line::skiprecord, routinelabel(routine.number)));
}

void append_weightrecord(transaction& files, int plan, std::string_view weight) {
  files.append(planlogfile(plan), ended_line(history_line::weightrecord, weight));
}

}  // namespace kovelta
