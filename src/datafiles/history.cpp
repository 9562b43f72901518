/*
 * Builds a history from the lines of a plan's log in one pass. Marks, trainings, exercises and
 * sets each go into one flat container, while the reader notes at which index each owner's share
 * starts. When the last line is taken, finish turns these indexes into spans. Details and
 * exercises belong to the latest date line that could be read.
 */
#include "datafiles/history.h"

#include <unordered_map>

#include "common/durations.h"
#include "common/utf8.h"
#include "datafiles/exercise_lines.h"
#include "datafiles/file_names.h"
#include "datafiles/history_lines.h"

namespace kovelta {
namespace {

template <class Amount>
void add(std::optional<Amount>& sum, std::optional<Amount> amount) {
  // The sum stays empty until a first amount arrives, so "not recorded" remains distinct from
  // zero.
  if (amount) sum = sum.value_or(Amount{}) + *amount;
}

/// Takes a time, calories or weight line into the training that it follows.
void add_detail(trainingrecord& training, history_line kind, line_fields fields) {
  if (fields.size() < 2) return;
  if (kind == history_line::time) add(training.duration, parse_duration(fields[1]));
  if (kind == history_line::calories) add(training.calories, number_in(fields));
  if (kind == history_line::weightrecord) {
    // A later weight replaces the earlier one, whereas times and calories are added up.
    if (auto weight = parse_written_number(fields[1])) training.weight = std::move(weight);
  }
}

/// Gives each owner its stretch of `items`, from its own start up to the next one's.
template <class Owner, class Item>
void share_out(const std::vector<Item>& items, const std::vector<std::size_t>& starts,
               std::vector<Owner>& owners, std::span<const Item> Owner::*share) {
  for (std::size_t index = 0; index < owners.size(); ++index) {
    // With five items and the starts 0, 2 and 2, the owners get two, none and three.
    const std::size_t end = index + 1 < starts.size() ? starts[index + 1] : items.size();
    owners[index].*share = std::span(items).subspan(starts[index], end - starts[index]);
  }
}

}  // namespace

/// Fills a history line by line.
class history::reader {
 public:
  explicit reader(history& past) : past_(past) {}

  void take(std::string_view line) {
    split(line, '|', fields_);
    const history_line kind = kind_of(fields_);
    // Exercise lines skip the check for clean text below: parse_catalogueline makes it once for
    // each new description, and the sets must read as numbers.
    if (kind == history_line::exercise) return take_exercise(line);
    if (!is_clean_text(line)) return;

    if (const history_line mark = cycle_kind_of(fields_); mark != history_line::broken) {
      past_.marks_.push_back({.routine = routine_in(fields_),
                              .skipped = mark == history_line::skiprecord,
                              .as_written = mark == kind});
    } else if (kind == history_line::daterecord) {
      // Details ahead of the first date line have no training to go to and are dropped; marks are
      // kept regardless.
      begin_training();
    } else if (!past_.trainings_.empty()) {
      add_detail(past_.trainings_.back(), kind, fields_);
    }
  }

  /// Only now have the vectors stopped moving.
  void finish() {
    // Spans made earlier would dangle as soon as a vector grew.
    share_out(past_.sets_, first_sets_, past_.exercises_, &logged_exercise::sets);
    share_out(past_.exercises_, first_exercises_, past_.trainings_, &trainingrecord::exercises);
  }

 private:
  void begin_training() {
    // A date line without a readable time starts no training, so the lines after it count towards
    // the one before.
    if (const auto epoch = epoch_in(fields_)) {
      past_.trainings_.push_back({.datekey = std::string(fields_[1]), .epoch = *epoch});
      first_exercises_.push_back(past_.exercises_.size());
    }
  }

  void take_exercise(std::string_view line) {
    const catalogueline* described = description_in(line);
    // Noted before parse_sets appends. If that fails it removes its own sets, so none are left
    // without an exercise.
    const std::size_t first_set = past_.sets_.size();
    if (described != nullptr && parse_sets(fields_, past_.sets_)) {
      past_.exercises_.push_back({*described});
      first_sets_.push_back(first_set);
    }
  }

  /// Years of training repeat a few descriptions, so each is read and kept only once.
  const catalogueline* description_in(std::string_view line) {
    // Takes the line up to where its first set value begins, and so needs a thirteenth field. The
    // fields are views into this same line, which makes the two pointers one range.
    description_text_.assign(line.data(), fields_[description_fields].data());
    const auto [known, is_new] = descriptions_.try_emplace(description_text_);
    // A description that cannot be read stays in the map as null, so its repeats are refused
    // without parsing again.
    if (auto described = is_new ? parse_catalogueline(description_text_) : std::nullopt) {
      // The exercises refer to this element for good, which works because a list does not move its
      // elements as it grows.
      known->second = &past_.descriptions_.emplace_back(*std::move(described));
    }
    return known->second;
  }

  history& past_;
  std::vector<std::size_t> first_sets_;       ///< One for each exercise.
  std::vector<std::size_t> first_exercises_;  ///< One for each training.
  std::unordered_map<std::string, const catalogueline*> descriptions_;

  // Of the line in hand.
  std::vector<std::string_view> fields_;
  std::string description_text_;
};

history::history(const line_source& lines) {
  reader filling(*this);
  lines([&filling](std::string_view line) { filling.take(line); });
  filling.finish();
}

history::history(std::string_view text)
    : history([text](const documents::text_listener& take) {
        // Feeds the lines to the other constructor, so that a text in memory and a file are read
        // in the same way.
        for (const std::string_view line : lines_of(text)) take(line);
      }) {}

history read_history(const documents& files, int plan) {
  return history(
      [&](const documents::text_listener& take) { files.read_lines(planlogfile(plan), take); });
}

}  // namespace kovelta
