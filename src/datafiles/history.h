#pragma once

#include <chrono>
#include <list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/dates.h"
#include "common/numbers.h"
#include "datafiles/documents.h"
#include "datafiles/exercise.h"

namespace kovelta {

/// A routine was trained or skipped.
struct routine_mark {
  int routine = 0;  ///< Its number at the time; 0 when the history names none.
  bool skipped = false;
  /// Whether its line begins with the word itself, without white space in it, as the statistics
  /// count the lines. The routine cycle takes both.
  bool as_written = true;
};

/// An exercise with the sets of one training.
struct logged_exercise {
  const catalogueline& exercise;
  std::span<const setpair> sets;
};

/// One training: a date line with all that follows it up to the next.
struct trainingrecord {
  std::string datekey;  ///< The day on which the calendar shows it.
  moment epoch;         ///< When it was finished; noon for one added to a past day.
  std::optional<std::chrono::seconds> duration;  ///< Nothing for one added to a past day.
  std::optional<double> calories;
  std::optional<written_number> weight;  ///< The last body weight saved after it.
  std::span<const logged_exercise> exercises;
};

/// All that was trained under one plan, in the order of its file, which follows time. What it
/// gives out are views into it.
class history {
 public:
  /// Hands each line to a listener.
  using line_source = std::function<void(const documents::text_listener&)>;

  explicit history(const line_source& lines);
  explicit history(std::string_view text);
  history(history&&) = default;
  history& operator=(history&&) = default;

  std::span<const routine_mark> marks() const { return marks_; }
  std::span<const trainingrecord> trainings() const { return trainings_; }
  /// Those of all trainings, after any that a damaged file holds ahead of its first date.
  std::span<const logged_exercise> exercises() const { return exercises_; }

 private:
  class reader;

  std::vector<routine_mark> marks_;
  std::list<catalogueline> descriptions_;
  std::vector<setpair> sets_;
  std::vector<logged_exercise> exercises_;
  std::vector<trainingrecord> trainings_;
};

/// A missing file reads as an empty history.
history read_history(const documents& files, int plan);

}  // namespace kovelta
