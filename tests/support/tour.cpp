/*
 * Makes the files of a long-time user and lists the steps of a walk through the app over them.
 * Plan and log share routine_text(), so the logged exercises are those of the routines. Each stop
 * starts where the one before it left the app, so none can be moved or dropped alone. Several taps
 * use fixed points or the dates around sample::today, and so depend on the layout and on the
 * history made here.
 */
#include "support/tour.h"

#include <algorithm>
#include <array>

#include "common/numbers.h"
#include "datafiles/catalogue.h"
#include "datafiles/exercise_lines.h"
#include "datafiles/history_lines.h"
#include "datafiles/routines.h"
#include "support/sample_data.h"
#include "support/user_steps.h"

namespace kovelta {
namespace {

constexpr int routines = 3;
// Two blocks of four, a block for each muscle group; the 4s in routine_text() rest on this.
constexpr int exercises_per_routine = 8;

/// `progress` runs from 0 at the first training to 1, and beyond for a best.
std::string routine_text(std::span<const std::vector<catalogueline>> groups, int routine,
                         double progress) {
  std::string text;
  for (int place = 0; place < exercises_per_routine; ++place) {
    // Routine 0 takes groups 0 and 1, routine 1 takes 2 and 3, and routine 2 takes 4 and, wrapping
    // round, 0 again.
    const auto& group = groups[(2 * routine + place / 4) % groups.size()];
    // Steps through the group by quarters, shifted by the routine: 20 exercises give 0, 5, 10 and
    // 15 for routine 0, and 2, 7, 12 and 17 for routine 2. That shift needs a group of at least
    // nine.
    routineline exercise = with_starting_sets(group[place % 4 * group.size() / 4 + routine]);
    // A multiple of 2.5 that falls with the place in the block: 50, 40, 30 and 20 at progress 0,
    // and 80, 65, 47.5 and 32.5 at progress 1.
    double load = 2.5 * round_half_up((20 + 12 * progress) * (1 - place % 4 * 0.2));
    double repetitions = 12;
    // Both change before they are stored, so from a load of 50 the sets are 52.5 by 10, 55 by 8,
    // 57.5 by 6.
    for (setpair& set : exercise.sets) set = {load += 2.5, repetitions -= 2};
    text += line_text(exercise) + '\n';
  }
  return text;
}

using namespace steps;

}  // namespace

file_map seasoned_user(const resources& shipped, int trainings) {
  using enum muscle_group;
  // The order matters: routine_text() picks groups by index, and the tour opens what those picks
  // put in the files.
  const std::array groups{read_catalogue(shipped, chest), read_catalogue(shipped, arms),
                          read_catalogue(shipped, legs), read_catalogue(shipped, abs),
                          read_catalogue(shipped, back)};
  file_map files{{"myfile.txt", sample::profile}, {"plan1.txt", sample::header("Winter strength")}};
  for (int routine = 0; routine < routines; ++routine) {
    files["plan1day" + std::to_string(routine + 1) + ".txt"] = routine_text(groups, routine, 1);
  }

  // No further back than 1970: a very long history has several trainings a day.
  const double days_apart = std::min(7.0 / 3, 20'000.0 / trainings);
  // With no trainings the loop is skipped and the log is an empty file.
  std::string& log = files["plan1log.txt"];
  for (int count = 0; count < trainings; ++count) {
    // The last training sets records, however long the history.
    const double progress = count + 1 == trainings ? 1.1 : 1.0 * count / trainings;
    // Oldest first. At 7/3 days apart the last three fall 6, 4 and 2 days ago, so 16 March has a
    // training and 17 March has none, as the tour's calendar stops expect.
    const int days_ago = 2 + static_cast<int>((trainings - 1 - count) * days_apart);
    log +=
        sample::training(add_days(sample::today, -days_ago), routinelabel(count % routines + 1),
                         "0:" + std::to_string(40 + count * 7 % 20) + ":30", 150 + count * 13 % 60);
    log += routine_text(groups, count % routines, progress);
    // Falls from 86 towards 80 with a ripple of 0 to 0.3; the last of 1560 trainings gives 86 -
    // 6.6 + 0.3 = 79.7.
    log += "weight|" + number_text(roundtotenth(86 - 6 * progress + count % 4 * 0.1)) + '\n';
  }
  return files;
}

std::vector<tour_stop> tour(const tour_settings& settings) {
  const step tap_outside = tap(point{8, 400});
  const step tap_title = tap(point{160, 27});
  const step next_page = tap(point{285, 120});
  const step say_yes = [](phone_user& user) { user.answer("Yes"); };
  // The first exercise's first load, and then the exercise done with the others.
  const step log_exercises = [count = settings.exercises_logged](phone_user& user) {
    user.enter_number("90");
    for (int done = 0; done < count; ++done) user.tap("checkvalge.png");
  };
  return {
      {"menu", wait(0ms)},
      {"pealeht", wait(3s)},
      {"level1", tap("menuadd.png")},
      {"level1-units", tap("Units")},
      {"level1-forename", tap_outside >> tap(settings.forename)},
      {"level1-closed", tap_outside},

      {"generate", tap("generatenew.png")},
      {"generate-chosen", tap_each({"Experienced", "All", "Muscle growth", "Gym"})},
      {"generateplan", tap("checkvalge.png")},
      {"generateplan-result", wait(3s)},

      {"make", tap("viewplan.png")},
      {"make-name", tap_title},
      {"make-open", tap_outside >> tap("Routine one")},
      {"maketraining", tap("menuadd.png")},
      {"maketraining-open", tap("Arms")},
      {"select", tap(point{160, 237})},
      {"select-description", tap("question.png")},
      {"maketraining-again", back()},
      {"custom", tap("customnew.png")},
      {"custom-chosen", tap_each({"Legs", "Time | Sets"})},
      {"custom-name", tap("Enter exercise name...")},
      {"custom-named", type(settings.custom_name) >> tap("ok.png")},
      {"custom-description", tap("Enter description...")},
      {"custom-described", type(settings.custom_description) >> tap("ok.png")},
      {"pealeht-again", tap_outside >> back(2) >> tap("checkvalge.png")},

      {"plan", tap("menustart.png")},
      {"training", tap("startbutton.png")},
      {"training2", tap(point{70, 105})},
      {"training2-settled", wait(500ms)},
      {"training2-stopwatch", tap_each({"clock.png", "START"}) >> wait(47s)},
      {"training2-number", tap("clock.png") >> tap(point{75, 340})},
      {"training-done", log_exercises >> back() >> wait(12min)},
      {"training-question", tap("finishnew.png")},
      {"summary", say_yes},
      {"summary-records", tap("new records")},
      {"summary-closed", tap("suurnoolvasak.png")},
      {"summary-weight", tap("weight")},
      {"summary-weighed", tap_outside},

      {"calendar", tap("calendarnew.png")},
      {"cal_empty", tap("17")},
      {"addtraining", tap("menuadd.png")},
      {"calendar-again", back(2)},
      {"cal_exercises", tap("16")},
      {"cal_summary", tap("SUMMARY")},
      {"cal_summary-records", tap("View Records")},
      {"summary-again", tap("suurnoolvasak.png") >> back(2)},

      {"generalstats", tap("statsnew.png")},
      {"gs_muscles", next_page},
      {"gs_activity", next_page},
      {"gs_activity-months", tap("MONTH")},
      {"gs_intensity", next_page},
      {"gs_weight", next_page},
      {"exercisestats", tap("EXERCISE")},
      {"exercisestats-open", tap("Chest")},
      {"es_info", tap(point{160, 182})},
      {"es_graph", next_page},
  };
}

}  // namespace kovelta
