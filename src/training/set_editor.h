#pragma once

#include <functional>

#include "datafiles/routine_key.h"
#include "training/set_values.h"
#include "widgets/dialinput.h"
#include "widgets/scrolllistener.h"

namespace kovelta {

/// The sets of one exercise as rows of a scrolling list. Every change is saved at once, into the
/// routine and, if the exercise is done, into its done record.
class set_editor : pinned {
 public:
  static constexpr double row_pitch = 59;

  set_editor(context& app, group& view, scrolllistener& scrolling, routine_key routine);

  /// Shows the routine's exercise of that index, with the delete mode off. `exercise` is kept as it
  /// is saved, and must live for as long as it is shown.
  void edit(routineline& exercise, std::size_t index);

  void addsetfunction();
  /// Switches the delete mode.
  void deletefunction10();

 private:
  /// Draws the rows afresh.
  void startthefunction();
  void add_row(group& row, std::size_t set);

  // Open the number editor on the first and on the second value of a set.
  void weightvaluefunction(std::size_t set) { open_editor(set, &setpair::first); }
  void repsvaluefunction(std::size_t set) { open_editor(set, &setpair::second); }
  void open_editor(std::size_t set, set_column column);
  /// Takes the value that the number editor applies.
  void insertdatafunction(std::size_t set, set_column column, double value);
  void deletesetfunction(std::size_t set);

  void replace_sets(const std::vector<setpair>& sets);
  /// Takes `sets` for the exercise's own, once `write` has saved them into the routine.
  void save(const std::vector<setpair>& sets, const std::function<void(transaction&)>& write);

  context& app_;
  scrolllistener& scrolling_;
  group& rows_;
  dialinput dial_;
  const routine_key routine_;
  const unit_system units_;

  routineline* exercise_ = nullptr;
  std::size_t index_ = 0;
  bool deleting_ = false;
};

}  // namespace kovelta
