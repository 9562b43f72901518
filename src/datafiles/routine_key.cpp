/*
 * Turns a routine's number into its title; a number outside 1 to 7, such as 0 or 8, gets "Routine
 * seven".
 */
#include "datafiles/routine_key.h"

#include <array>

#include "common/text.h"

namespace kovelta {

std::string routine_title(int number) {
  static constexpr std::array<std::string_view, max_routines> words{"one",  "two", "three", "four",
                                                                    "five", "six", "seven"};
  const bool known = number >= 1 && number <= max_routines;
  return concat({"Routine ", known ? words[number - 1] : words.back()});
}

}  // namespace kovelta
