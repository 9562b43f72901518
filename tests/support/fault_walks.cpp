/*
 * Scripts whole sessions of the app and supplies what is needed to step through them and compare
 * the results. two_plans() builds the data files, and walks() plays on the plans, routines and
 * trained days that these files put on show. touches_of() flattens one walk into single touches
 * that point back into it, and intent_start() leads from any of these to the touch where its
 * intent began. display_of() writes out what is on show as text, so that two states can be
 * compared as strings.
 */
#include "support/fault_walks.h"

#include <sstream>

#include "support/sample_data.h"

namespace kovelta::fault_walks {

using namespace steps;

namespace {

// Elements of a braced list are const, so the vector copies the touch in spite of the move.
intent one(std::string name, touch only) {
  return {std::move(name), {std::move(only)}};
}

// This point and the next step through the plans on home, going round at both ends. With two
// plans, the first walk goes to plan 2 and round to plan 1 by the right one, then to plan 2 again
// by the left one.
const point home_left{25, 290};
const point home_right{295, 290};
const point first_row{70, 105};

}  // namespace

// The walks tap routines and exercises of these files by name, and open day 16 of plan 1's
// calendar as a trained day and day 17 as an empty one. Its offsets from sample::today must
// therefore keep a training on the 16th and none on the 17th.
file_map two_plans() {
  // Both routines' texts go into the day files and the log alike, so the trainings of nine and six
  // days ago hold just what the plan does.
  const std::string spring_one = sample::bench() + sample::plank();
  const std::string spring_two = sample::running() + sample::bench("40|12|45|10|50|8");
  // Trainings stand in a log oldest first, each followed by its exercises. In plan 1's, the first
  // and the last also end with a weight, 81 and then 80.5.
  return {
      {"myfile.txt", sample::profile},
      {"plan1.txt", sample::header("Spring")},
      {"plan1day1.txt", spring_one},
      {"plan1day2.txt", spring_two},
      {"plan1log.txt",
       sample::training(add_days(sample::today, -9), "routine one") + spring_one + "weight|81\n" +
           sample::training(add_days(sample::today, -6), "routine two") + spring_two +
           sample::training(add_days(sample::today, -2), "routine one") +
           sample::bench("62.5|10|67.5|8") + sample::plank() + "weight|80.5\n"},
      {"plan2.txt", sample::header("Home")},
      {"plan2day1.txt", sample::plank("40|0") + sample::running()},
      {"plan2log.txt", sample::training(add_days(sample::today, -13)) + sample::plank("40|0")},
  };
}

// Objects are written in the order in which the phone gives them, so a change of order shows as
// well as one of place, size or opacity.
std::string display_of(phone_user& user) {
  std::ostringstream shown;
  shown << user.scene() << "\n";
  for (const drawn_object& object : user.phone().objects()) {
    // The index of the look's alternative keeps a text apart from an image with the same label.
    shown << object.look.index() << " '" << label_of(object) << "' " << object.box.left << ","
          << object.box.top << "," << object.box.width << "," << object.box.height << " "
          << object.opacity;
    if (const auto* shape = std::get_if<shape_figure>(&object.look)) {
      // A channel of a character type would be streamed as a character; int{} makes it a number.
      shown << " " << int{shape->fill.red} << "." << int{shape->fill.green} << "."
            << int{shape->fill.blue} << "." << int{shape->fill.alpha};
    }
    shown << "\n";
  }
  if (const auto& alert = user.phone().shown_alert()) shown << "alert: " << alert->message << "\n";
  // A field that has lost its focus reads differently from a focused one with the same text.
  if (const auto& field = user.phone().field()) {
    shown << "field: " << field->text << " " << field->focused << "\n";
  }
  return shown.str();
}

// A step acts on the display that the steps before it left, so changing one means checking the
// labels and points of those that follow. "Routine three deleted", for one, needs the routine
// added and the deleting begun just before it. Touches that belong together, such as a tap and the
// answer to its alert, share an intent.
std::vector<std::vector<intent>> walks() {
  // Waiting counts as a touch here, so touch 0 of a walk is this pause, and the touch after it
  // already needs home on show.
  const intent splash = one("home", wait(3s));
  return {
      {
          splash,
          one("home, the next plan", tap(home_right)),
          one("home, round to the first", tap(home_right)),
          one("home, the previous plan", tap(home_left)),
          one("plan 2's view", tap("menustart.png")),
          one("home again", back()),
          one("plan 1's view", tap("menustart.png")),
          one("the next routine", tap("suurnoolparem.png")),
          one("the previous routine", tap("suurnoolvasak.png")),
          one("a routine's mark", tap("linnukepassiivne.png")),
          one("round to routine two", tap("suurnoolvasak.png")),
          {"skipping routine two", {tap("skipbutton.png"), answer("OK")}},
          one("the overview", tap("startbutton.png")),
          one("the first exercise", tap(first_row)),
          {"a heavier load", {tap(point{75, 340}), type("90"), tap("bluetick.png")}},
          one("the next exercise", tap("suurnoolparem.png")),
          one("the previous exercise", tap("suurnoolvasak.png")),
          one("a set more", tap("menuadd.png")),
          one("deleting sets", tap("deletenew.png")),
          one("a set deleted", tap(point{75, 399})),
          {"the stopwatch", {tap("clock.png"), tap("START")}},
          one("the stopwatch closed", tap("clock.png")),
          one("the description", tap("question.png")),
          one("the pictures again", tap("question.png")),
          one("done", tap("checkvalge.png")),
          one("back to the first", tap("suurnoolvasak.png")),
          {"cancelling it", {tap("cancelnew.png"), answer("Yes")}},
          one("the last done", tap("checkvalge.png")),
          one("the first exercise again", tap(first_row)),
          one("done again", tap("checkvalge.png")),
          one("to the overview", tap("suurnoolparem.png")),
          one("the routine's editor", tap("editnew.png")),
          one("back in the training", tap("checkvalge.png")),
          one("finishing", tap("finishnew.png")),
          {"the weight", {tap("weight"), type("79.5"), tap("bluetick.png")}},
          one("records", tap("new records")),
          one("records closed", tap("suurnoolvasak.png")),
          one("to the calendar", tap("calendarnew.png")),
      },
      {
          splash,
          one("plan 1's view", tap("menustart.png")),
          one("the editor", tap("editnew.png")),
          {"its name", {tap(point{160, 27}), type("er"), submit()}},
          one("routine one opened", tap("Routine one")),
          one("routine two opened", tap("Routine two")),
          one("routine one closed", tap("Routine one")),
          one("routine two closed", tap("Routine two")),
          one("a routine more", tap("menuadd.png")),
          one("deleting routines", tap("deletenew.png")),
          {"routine three deleted", {tap("Routine three"), answer("Ok")}},
          one("routine two opened again", tap("Routine two")),
          one("routine two's exercises", tap("menuadd.png", 0)),
          one("a group", tap("Arms")),
          one("another group", tap("Chest")),
          one("an exercise", tap(point{160, 237})),
          one("added", tap("checkvalge.png")),
          one("the same again", tap(point{160, 237})),
          one("taken out", tap("deletenew.png")),
          one("and in again", tap(point{160, 237})),
          one("added again", tap("checkvalge.png")),
          one("a custom exercise", tap("customnew.png")),
          {"its group and type", {tap("Legs"), tap("Time | Sets")}},
          {"its name", {tap("Enter exercise name..."), type("Sled push"), tap("ok.png")}},
          {"its description", {tap("Enter description..."), type("Push it."), tap("ok.png")}},
          {"saved", {tap("checkvalge.png"), answer("Continue")}},
          one("back in the editor", tap("checkvalge.png")),
          one("routine two reopened", tap("Routine two")),
          one("deleting exercises", tap("deletenew.png")),
          one("one deleted", tap("Running")),
          one("to the plan view", tap("checkvalge.png")),
      },
      {
          splash,
          one("plan 1's view", tap("menustart.png")),
          one("the calendar", tap("calendarnew.png")),
          one("the month before", tap("suurnoolvasak.png")),
          one("this month", tap("suurnoolparem.png")),
          one("a trained day", tap("16")),
          one("its summary", tap("SUMMARY")),
          one("its records", tap("View Record")),
          one("its records closed", tap("suurnoolvasak.png")),
          one("its exercises", tap("EXERCISES")),
          one("the calendar again", back()),
          one("an empty day", tap("17")),
          one("adding a training", tap("menuadd.png")),
          one("a routine for it", tap("Routine 2")),
          one("its first exercise", tap(first_row)),
          one("done", tap("checkvalge.png")),
          one("back to the overview", back()),
          {"finishing it", {tap("finishnew.png"), answer("Yes")}},
          one("back on the plan view", back()),
          one("the statistics", tap("statsnew.png")),
          one("muscles", tap(point{285, 120})),
          one("30 days", tap("30 DAYS")),
          one("180 days", tap("180 DAYS")),
          one("activity", tap(point{285, 120})),
          one("by month", tap("MONTH")),
          one("by week", tap("WEEK")),
          one("intensity", tap(point{285, 120})),
          one("weight", tap(point{285, 120})),
          one("the exercises", tap("EXERCISE")),
          one("chest", tap("Chest")),
          one("an exercise", tap(point{160, 182})),
          one("the next exercise", tap("suurnoolparem.png", 1)),
          one("its graph", tap(point{285, 120})),
          one("the previous exercise", tap("suurnoolvasak.png", 1)),
          one("the exercise list again", back()),
          one("the plan view again", back()),
          one("home", back()),
          one("the second plan", tap(home_right)),
          one("its view", tap("menustart.png")),
          {"deleted", {tap("deletenew.png"), answer("Yes")}},
      },
      {
          splash,
          one("the profile", tap("menuprofile.png")),
          {"the forename", {tap("Mart"), type("a"), submit()}},
          {"the gender", {tap("Male"), tap("Female")}},
          {"the weight", {tap("Weight (kg)"), type("82"), tap("bluetick.png")}},
          one("saved", tap("checkvalge.png")),
          one("the profile again", tap("menuprofile.png")),
          {"imperial", {tap("Units"), tap("Imperial")}},
          {"converted", {tap("checkvalge.png"), answer("Continue")}},
          one("plan 1's view", tap("menustart.png")),
          one("the calendar", tap("calendarnew.png")),
          one("a trained day", tap("16")),
      },
      {
          splash,
          one("a new plan", tap("menuadd.png")),
          one("to be generated", tap("generatenew.png")),
          {"chosen", {tap("Experienced"), tap("All"), tap("Muscle growth"), tap("Gym")}},
          one("generating", tap("checkvalge.png")),
          one("generated", wait(3s)),
          one("its editor", tap("viewplan.png")),
          one("its routine one", tap("Routine one")),
          one("home", tap("checkvalge.png")),
          one("the new plan", tap(home_left)),
      },
  };
}

// The result points into `walk`, which must outlive it and stay unchanged: a list made from a
// temporary walk would dangle. An intent without touches adds nothing.
std::vector<touch_in_walk> touches_of(const std::vector<intent>& walk) {
  std::vector<touch_in_walk> touches;
  for (const intent& each : walk) {
    for (const touch& one_touch : each.touches) {
      // Comparing addresses, not contents, marks only the first touch even if a later one equals
      // it. An intent of three touches gives true, false, false.
      touches.push_back({&each, &one_touch, &one_touch == &each.touches.front()});
    }
  }
  return touches;
}

// Needs an `index` within a list from touches_of(), whose first entry begins an intent and so ends
// the search at 0 at the latest. In the first walk, touches 11 and 12 skip routine two, and both
// give 11.
std::size_t intent_start(const std::vector<touch_in_walk>& touches, std::size_t index) {
  while (!touches[index].begins_intent) --index;
  return index;
}

}  // namespace kovelta::fault_walks
