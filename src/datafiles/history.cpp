#include "datafiles/history.h"

#include <algorithm>

#include "common/durations.h"
#include "common/utf8.h"
#include "datafiles/exercise_lines.h"
#include "datafiles/file_names.h"
#include "datafiles/history_lines.h"

namespace kovelta {
namespace {

template <class Amount>
void add(std::optional<Amount>& sum, std::optional<Amount> amount) {
  if (amount) sum = sum.value_or(Amount{}) + *amount;
}

/// Takes a time, calories or weight line into the training that it follows.
void add_detail(trainingrecord& training, history_line kind, line_fields fields) {
  if (fields.size() < 2) return;
  if (kind == history_line::time) add(training.duration, parse_duration(fields[1]));
  if (kind == history_line::calories) add(training.calories, number_in(fields));
  if (kind == history_line::weight) {
    if (auto weight = parse_written_number(fields[1])) training.weight = std::move(weight);
  }
}

}  // namespace

history::history(std::string_view text) {
  std::vector<std::size_t> first_exercises;  // One for each training.
  std::vector<std::string_view> fields;
  const auto lines = lines_of(text);
  // Growing would move years of exercises several times over. No shorter line holds one.
  exercises_.reserve(std::ranges::count_if(
      lines, [](std::string_view line) { return line.size() > 2 * description_fields; }));
  for (const std::string_view line : lines) {
    if (!is_clean_text(line)) continue;
    split(line, '|', fields);
    switch (const history_line kind = kind_of(fields)) {
      case history_line::training:
      case history_line::skiptraining:
        marks_.push_back({routine_in(fields), kind == history_line::skiptraining});
        break;
      case history_line::date:
        if (const auto epoch = epoch_in(fields)) {
          trainings_.push_back({.datekey = std::string(fields[1]), .epoch = *epoch});
          first_exercises.push_back(exercises_.size());
        }
        break;
      case history_line::exercise:
        if (auto exercise = routineline_from(fields)) exercises_.push_back(*std::move(exercise));
        break;
      default:
        if (!trainings_.empty()) add_detail(trainings_.back(), kind, fields);
    }
  }

  first_exercises.push_back(exercises_.size());
  for (std::size_t index = 0; index < trainings_.size(); ++index) {
    const std::size_t first = first_exercises[index];
    trainings_[index].exercises = exercises().subspan(first, first_exercises[index + 1] - first);
  }
}

history read_history(const documents& files, int plan) {
  return history(files.text(planlogfile(plan)));
}

std::vector<routine_mark> read_routine_marks(const documents& files, int plan) {
  const auto if_it_may_mark = [](std::string_view line) -> std::optional<std::string> {
    if (line.find("training") == std::string_view::npos) return std::nullopt;
    return std::string(line);
  };
  const history thinned(edit_lines(files.text(planlogfile(plan)), if_it_may_mark));
  return {thinned.marks().begin(), thinned.marks().end()};
}

}  // namespace kovelta
