#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/globals.h"
#include "datafiles/routine_key.h"
#include "datafiles/transaction.h"

// What the editors do to a plan. A routine whose file is missing below the highest counts as empty.

namespace kovelta {

/// The name of a plan until the user gives it one.
inline constexpr std::string_view unnamed_plan = "Enter training name...";

/// The number after the highest plan's or, when that is the last, the lowest that is free.
std::optional<int> new_plan_number(const documents& files);

/// Gives the plan a header and a routine 1 if it lacks them, and returns the name to show for it.
std::string prepare_plan(transaction& files, int plan, date today);

/// Makes the editor's title the plan's name. A name that could not be shown stays until the user
/// gives another.
void store_title(transaction& files, int plan, std::string_view title);

bool has_empty_routine(const documents& files, int plan);

/// Adds an empty routine after the plan's last, unless it has all seven.
void faililisamine(transaction& files, int plan);

/// The number of the routine being trained; nothing unless a training waits for the editors.
std::optional<int> routine_in_training(const globals& run);

/// The number under which a training goes on after the deletion of a routine; nothing for the
/// training of the routine deleted, which can go on with no other.
std::optional<int> routine_after_deletion(int trained, int deleted);

/// The changes of one routine. Each dates the plan and keeps the done marks true.
struct routine_edit {
  routine_key routine;
  date today;
  std::optional<int> trained;  ///< See routine_in_training().

  void add(transaction& files, const routineline& exercise) const;
  void remove_at(transaction& files, std::size_t index) const;
  void remove_named(transaction& files, std::string_view name) const;
  /// Every later routine moves one number down.
  void remove_routine(transaction& files) const;
};

}  // namespace kovelta
