/*
 * Manages the files of a plan: a header of three lines, a history and up to seven routine files.
 * Whether a plan exists is read off its header alone, so removing that file frees the number even
 * when a history is left under it. Functions that take a transaction change files; the others only
 * read.
 */
#include "datafiles/plans.h"

#include <algorithm>

#include "datafiles/file_names.h"
#include "datafiles/history.h"
#include "datafiles/lines.h"

namespace kovelta {
namespace {

enum header_line : std::size_t { name_line = 1, created_line, updated_line };

}  // namespace

bool plan_exists(const documents& files, int plan) {
  return files.exists(header_file(plan));
}

int highest_plan(const documents& files) {
  int plan = max_plans;
  while (plan > 0 && !plan_exists(files, plan)) --plan;
  return plan;
}

// With plans 1 and 3 this gives 2, while highest_plan() gives 3.
std::optional<int> lowest_free_plan(const documents& files) {
  for (int plan = 1; plan <= max_plans; ++plan) {
    if (!plan_exists(files, plan)) return plan;
  }
  return std::nullopt;
}

planheader read_header(const documents& files, int plan) {
  const std::string text = files.text(header_file(plan));
  const auto line = [&](header_line number) {
    // Copied, as the view from line_at() points into the local text.
    return std::optional<std::string>(line_at(text, number));
  };
  return {line(name_line), line(created_line), line(updated_line)};
}

bool header_is_empty(const documents& files, int plan) {
  return files.text(header_file(plan)).empty();
}

void write_header(transaction& files, int plan, std::string_view name, date today) {
  files.write(header_file(plan), concat({name, "\n", datestamp(today), "\n", datestamp(today)}));
}

void storeplanname(transaction& files, int plan, std::string_view name) {
  const std::string text = files.text(header_file(plan));
  if (line_at(text, name_line) == name) return;  // Not even to end its last line.
  files.write(header_file(plan), with_line(text, name_line, name));
}

void updateplandate(transaction& files, int plan, date today) {
  std::string text = with_line(files.text(header_file(plan)), updated_line, datestamp(today));
  // with_line() ends every line, so a header of exactly three lines has one character too many. A
  // shorter text, which may be empty, is left alone.
  if (lines_of(text).size() == updated_line) text.pop_back();  // The date has no line end.
  files.write(header_file(plan), std::move(text));
}

void delete_plan(transaction& files, int plan) {
  discard_plan(files, plan);
  files.remove(planlogfile(plan));
  // Goes upwards, so that each number is vacated before the next plan moves into it: after plan 2
  // is removed, 3 moves to 2, then 4 to 3 and 5 to 4. Downwards, 5 would land on 4 first.
  for (int higher = plan + 1; higher <= max_plans; ++higher) {
    files.move(header_file(higher), header_file(higher - 1));
    files.move(planlogfile(higher), planlogfile(higher - 1));
    for (int number = 1; number <= max_routines; ++number) {
      files.move(routinefile({higher, number}), routinefile({higher - 1, number}));
    }
  }
}

bool is_abandoned(const documents& files, int plan) {
  const auto first = files.read(routinefile({plan, 1}));
  // A missing file differs from both texts, so a plan without a file for routine 1 does not count
  // as abandoned.
  if (first != "" && first != " ") return false;
  for (int number = 2; number <= max_routines; ++number) {
    if (!trimmed(files.text(routinefile({plan, number}))).empty()) return false;
  }
  const history past = read_history(files, plan);
  return past.trainings().empty() && std::ranges::all_of(past.marks(), &routine_mark::skipped);
}

void discard_plan(transaction& files, int plan) {
  files.remove(header_file(plan));
  for (int number = 1; number <= max_routines; ++number) files.remove(routinefile({plan, number}));
}

void remove_header(transaction& files, int plan) {
  files.remove(header_file(plan));
}

}  // namespace kovelta
