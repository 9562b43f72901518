/*
 * Builds the text of data files field by field, so that tests can both feed them to the app and
 * compare them with what it saves. The bench, plank and running lines all go through exercise(),
 * which puts the sets last so that a list of any length fits.
 */
#include "support/sample_data.h"

#include <cstdlib>
#include <ctime>

#include "common/text.h"

namespace kovelta::sample {

void enter_time_zone() {
  // The 1 replaces a zone already set in the environment; tzset() then makes the C library read
  // it.
  setenv("TZ", time_zone, 1);
  tzset();
}

std::string header(std::string_view name) {
  // The last date has no line end, unlike the exercise and training texts.
  return concat({name, "\n1 Jan. 2026\n2 Feb. 2026"});
}

std::string exercise(std::string_view name, int id, std::string_view type, std::string_view group,
                     std::string_view subgroup, std::string_view sets) {
  return concat({name, "|", std::to_string(id), "|", type, "|How it is done.|", group, "|",
                 subgroup, "|gym1/home1|beg|custompic.jpg|x|x|x|", sets, "\n"});
}

std::string bench(std::string_view sets) {
  return exercise("Barbell bench press", 101, "reps/sets", "chest", "mid chest", sets);
}

std::string plank(std::string_view sets) {
  return exercise("Plank", 406, "time/sets", "abs", "full abs", sets);
}

std::string running(std::string_view sets) {
  return exercise("Running", 601, "time", "cardio", "cardio", sets);
}

std::string training(date day, std::string_view label, std::string_view time, int calories) {
  const std::string epoch = std::to_string(local_noon(day).time_since_epoch().count());
  return concat({"training|", label, "\ndate|", datekey(day), "|", epoch, "\ntime|", time,
                 "\ncalories|", std::to_string(calories), "\n"});
}

}  // namespace kovelta::sample
