/*
 * Names the data files: three fixed ones, and others made from plan and routine numbers.
 */
#pragma once

#include <string>
#include <string_view>

#include "datafiles/routine_key.h"

namespace kovelta {

inline constexpr const char* profile_file = "myfile.txt";
inline constexpr const char* done_file = "doneexercises.txt";
inline constexpr const char* custom_file = "addedexercises.txt";

std::string header_file(int plan);
std::string routinefile(routine_key routine);
/// A plan's history.
std::string planlogfile(int plan);

// True only for an exact name within the limits on plans and routines.
bool is_data_file(std::string_view name);

}  // namespace kovelta
