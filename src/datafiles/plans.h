#pragma once

#include <optional>
#include <string>

#include "common/dates.h"
#include "datafiles/routine_key.h"
#include "datafiles/transaction.h"

// A plan exists when its header does. Plan numbers may have gaps.

namespace kovelta {

/// Whatever its file lacks is missing here.
struct planheader {
  std::optional<std::string> name;
  std::optional<std::string> created;  ///< A datestamp.
  std::optional<std::string> updated;  ///< A datestamp: when its exercises last changed.
};

bool plan_exists(const documents& files, int plan);

/// 0 when there is no plan.
int highest_plan(const documents& files);

/// Nothing when all numbers are taken.
std::optional<int> lowest_free_plan(const documents& files);

planheader read_header(const documents& files, int plan);

/// Whether its file is missing or holds nothing at all.
bool header_is_empty(const documents& files, int plan);

/// The header of a plan that was created, and last changed, today.
void write_header(transaction& files, int plan, std::string_view name, date today);

// These two change a line that is there, and leave an empty header where there was none. A name
// that the header holds already leaves it untouched.
void storeplanname(transaction& files, int plan, std::string_view name);
void updateplandate(transaction& files, int plan, date today);

/// Removes the plan with its history. Every higher plan moves one number down.
void delete_plan(transaction& files, int plan);

/// Whether the plan was begun and left: routine 1 is there but blank, no other routine holds
/// anything and nothing was ever trained.
bool is_abandoned(const documents& files, int plan);

/// Removes its header and routines. Its history stays, and no other plan moves.
void discard_plan(transaction& files, int plan);

/// Removes the header alone: whatever else its number holds stays, and no other plan moves.
void remove_header(transaction& files, int plan);

}  // namespace kovelta
