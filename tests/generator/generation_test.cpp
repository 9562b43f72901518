/*
 * Checks plan generation step by step: how muscles are shared out among routines, how exercises
 * are picked for a share, and how the finished lines are written. Helpers shorten requests and
 * results to small strings, so most expectations can be read as tables. Where chance plays a part,
 * a test supplies its own source of draws: one that takes an end of the pool, one that runs
 * through all possible sequences, or a seeded one. The last tests run the generator's steps on the
 * shipped catalogue for each request that every_request() builds.
 */
#include "generator/generation.h"

#include <gmock/gmock.h>

#include <map>
#include <set>
#include <tuple>

#include "common/text.h"
#include "datafiles/catalogue.h"
#include "datafiles/exercise_lines.h"
#include "generator/exercise_picking.h"
#include "platform/seeded_random.h"
#include "support/plain_host.h"

namespace kovelta {
namespace {

using testing::AnyOfArray;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum training_level;
using enum training_goal;
using enum training_location;

/// `groups` names the muscles, as in "legs arms".
plan_request request(std::string_view groups, training_level level = med,
                     training_goal goal = musclegrowth, double age = 30,
                     gender sex = gender::male) {
  // A plain search in the text is enough, because none of the five names is part of another.
  const auto names = [groups](std::string_view word) {
    return groups.find(word) != std::string_view::npos;
  };
  return {{.tp_level = level,
           .tp_goal = goal,
           .tp_abs = names("abs"),
           .tp_back = names("back"),
           .tp_chest = names("chest"),
           .tp_legs = names("legs"),
           .tp_arms = names("arms")},
          sex,
          age};
}

/// As in "Chest 4, Back 4 / Legs 5".
std::string outline(const plan_request& asked) {
  std::vector<std::string> routines;
  for (const routine_outline& routine : lay_out_routines(asked)) {
    std::vector<std::string> shares;
    for (const muscle_share share : routine) {
      shares.push_back(concat({muscle_title(share.trained), " ", std::to_string(share.exercises)}));
    }
    routines.push_back(join(shares, ", "));
  }
  return join(routines, " / ");
}

/// Always draws the first of a pool, or always the last.
struct end_of_pool final : random_source {
  explicit end_of_pool(bool takes_last = false) : last(takes_last) {}
  // Draws count from 1, so the last of a pool is the count itself and not one less.
  int draw(int count) override { return last ? count : 1; }
  bool last;
};

/// Gives every sequence of draws in turn: repeat the same work once for each sequence, for as long
/// as next() finds another.
class every_draw final : public random_source {
 public:
  int draw(int count) override {
    // Steps already on the trail are replayed, and a draw beyond them starts at 1. The repeated
    // work must therefore ask for the same counts as long as it gets the same answers.
    if (depth_ == trail_.size()) trail_.push_back({1, count});
    return trail_[depth_++].drawn;
  }

  bool next() {
    // Works like a counter whose last digit turns fastest. Steps at their last value are dropped
    // and the one before them is raised. Two draws from pools of 2 give 1 1, 1 2, 2 1 and 2 2;
    // then both steps are at their end, the trail is empty and there is no further sequence. Work
    // that draws nothing is done once.
    trail_.resize(depth_);
    depth_ = 0;
    while (!trail_.empty() && trail_.back().drawn == trail_.back().count) trail_.pop_back();
    if (trail_.empty()) return false;
    ++trail_.back().drawn;
    return true;
  }

 private:
  // The number drawn lies between 1 and count; reaching count means that the step is used up.
  struct step {
    int drawn;
    int count;
  };
  std::vector<step> trail_;
  std::size_t depth_ = 0;
};

// The defaults suit all three levels and make a staple both in the gym and at home, so a test
// states just what it wants to vary.
catalogueline line(std::string name, std::string subgroup, std::string locations = "gym1/home1",
                   std::string level = "beg") {
  return {.name = std::move(name),
          .description = "How it is done.",
          .group = "any",
          .subgroup = std::move(subgroup),
          .locations = std::move(locations),
          .level = std::move(level)};
}

std::string picks(muscle_share share, const std::vector<catalogueline>& exercises,
                  const plan_choices& choices = {}, bool takes_last = false) {
  end_of_pool draws(takes_last);
  std::vector<std::string> names;
  for (const std::size_t picked : pick_exercises(share, choices, exercises, draws)) {
    // The picker gives positions in the list it was handed; at() throws if one lies outside it.
    names.push_back(exercises.at(picked).name);
  }
  return join(names, " ");
}

std::vector<catalogue_entry> entries_of(const std::vector<catalogueline>& exercises) {
  std::vector<catalogue_entry> entries;
  for (const catalogueline& exercise : exercises) {
    entries.push_back({exercise, line_text({exercise, {}})});
  }
  return entries;
}

std::vector<routineline> parsed(const generated_routine& routine) {
  std::vector<routineline> exercises;
  // A generated line that cannot be read back makes value() throw, which fails the test.
  for (const std::string& line : routine) exercises.push_back(parse_routineline(line).value());
  return exercises;
}

std::string names_of(const generated_routine& routine) {
  std::vector<std::string> names;
  for (const routineline& exercise : parsed(routine)) names.push_back(exercise.name);
  return join(names, " ");
}

TEST(routine_layout, pairs_the_muscles_and_gives_an_odd_one_the_last_routine) {
  // Each muscle of a pair gets 4 exercises, and one that is left alone gets 5. Arms stand for
  // three muscles, so "legs arms" makes four and fills two routines, while "arms" by itself leaves
  // the triceps alone in the last one.
  const std::pair<const char*, const char*> cases[] = {
      {"abs", "Abs 5"},
      {"back abs", "Back 4, Abs 4"},
      {"arms", "Biceps 4, Shoulders 4 / Triceps 5"},
      {"chest back abs", "Abs 4, Back 4 / Chest 5"},
      {"legs chest back", "Chest 4, Back 4 / Legs 5"},
      {"legs arms", "Legs 4, Triceps 4 / Biceps 4, Shoulders 4"},
      {"arms abs", "Triceps 4, Biceps 4 / Shoulders 4, Abs 4"},
      {"legs chest back abs", "Legs 4, Abs 4 / Chest 4, Back 4"},
      {"back arms abs", "Triceps 4, Biceps 4 / Shoulders 4, Abs 4 / Back 5"},
      {"legs chest back arms", "Legs 4, Triceps 4 / Chest 4, Biceps 4 / Back 4, Shoulders 4"},
      {"legs chest back arms abs",
       "Triceps 4, Chest 4 / Biceps 4, Back 4 / Shoulders 4, Abs 4 / Legs 5"}};
  for (const auto& [groups, expected] : cases) EXPECT_EQ(outline(request(groups)), expected);
}

TEST(routine_layout, gives_fewer_exercises_to_beginners_the_older_and_those_losing_weight) {
  // Gives four counts: muscle growth at 45 and 46, then weight loss at 45 and 46. The change comes
  // after 45. From 4 exercises, age and weight loss each take one away, down to 2. Beginners start
  // at 3, and the two together do not bring them below 2.
  const auto counts = [](training_level level) {
    std::vector<int> found;
    for (const training_goal goal : {musclegrowth, weightloss}) {
      for (const double age : {45, 46}) {
        found.push_back(lay_out_routines(request("back abs", level, goal, age))[0][0].exercises);
      }
    }
    return found;
  };
  EXPECT_THAT(counts(beg), ElementsAre(3, 2, 2, 2));
  EXPECT_THAT(counts(med), ElementsAre(4, 3, 3, 2));
  EXPECT_THAT(counts(pro), ElementsAre(4, 3, 3, 2));
}

TEST(routine_layout, moves_an_exercise_to_a_womans_legs_when_they_share_a_routine) {
  // The routine keeps its total of 8: legs rise from 4 to 5 and the partner falls to 3. Legs that
  // are alone in a routine keep their usual 5, and pairs without legs are not changed.
  const std::pair<const char*, const char*> cases[] = {
      {"legs chest", "Legs 5, Chest 3"},
      {"legs arms", "Legs 5, Triceps 3 / Biceps 4, Shoulders 4"},
      {"legs chest back", "Chest 4, Back 4 / Legs 5"},
      {"chest back", "Chest 4, Back 4"}};
  for (const auto& [groups, expected] : cases) {
    EXPECT_EQ(outline(request(groups, med, musclegrowth, 30, gender::female)), expected);
  }
}

TEST(exercise_picking, takes_only_what_suits_the_level_and_the_location) {
  // Letter case does not matter, as "BICEPS" and "Beg" show. The "easy" exercise is for beginners
  // alone, and the unknown tag "odd" is taken at the pro level only. Five are asked for each time,
  // but fewer are given when no more are suitable.
  const std::vector levels{
      line("easy", "biceps", "gym1", "easy"), line("beg", "BICEPS", "gym1", "Beg"),
      line("med", "biceps", "gym1", "med"),   line("pro", "biceps", "gym1", "pro"),
      line("odd", "biceps", "gym1", "odd"),   line("other", "triceps")};
  EXPECT_EQ(picks({muscle::biceps, 5}, levels, {.tp_level = beg}), "easy beg");
  EXPECT_EQ(picks({muscle::biceps, 5}, levels, {.tp_level = med}), "beg med");
  EXPECT_EQ(picks({muscle::biceps, 5}, levels, {.tp_level = pro}), "beg med pro odd");

  // A gym code counts only at the front of the text and a home code only behind another part. That
  // is why "home1" by itself suits neither place, and "home1/gym1" does not either.
  std::vector<catalogueline> places;
  for (const char* codes : {"gym1", "home1", "home1/gym1", "Gym1/x/HOME1", "/none//home2", "/"}) {
    places.push_back(line(codes, "biceps", codes));
  }
  EXPECT_EQ(picks({muscle::biceps, 5}, places, {.tp_location = gym}), "gym1 Gym1/x/HOME1");
  EXPECT_EQ(picks({muscle::biceps, 5}, places, {.tp_location = home}), "Gym1/x/HOME1 /none//home2");
}

TEST(exercise_picking, draws_staples_first_and_then_accessories) {
  std::vector<catalogueline> curls;
  for (const std::string number : {"1", "2", "3"}) {
    curls.push_back(line("a" + number, "biceps", "gym2/home1"));
    curls.push_back(line("s" + number, "biceps", "gym1/home2"));
  }
  // Half of the picks, rounded up, are staples: 2 of 4, 3 of 5 and 2 of 3. The digit 1 after the
  // place makes a staple, so at home the two kinds change roles. A picked exercise leaves its
  // pool, so drawing the first again gives the next one.
  EXPECT_EQ(picks({muscle::biceps, 4}, curls), "s1 s2 a1 a2");
  EXPECT_EQ(picks({muscle::biceps, 5}, curls), "s1 s2 s3 a1 a2");
  EXPECT_EQ(picks({muscle::biceps, 3}, curls, {.tp_location = home}), "a1 a2 s1");

  EXPECT_EQ(picks({muscle::biceps, 3}, curls, {}, true), "s3 s2 a3");
}

TEST(exercise_picking, goes_round_the_subgroups_whatever_their_tiers) {
  const std::map<muscle, std::vector<std::string>> rotations{
      {muscle::chest, {"upper chest", "mid chest", "lower chest"}},
      {muscle::legs, {"thighs", "glutes", "calves"}},
      {muscle::back, {"lower back", "mid back", "upper back"}},
      {muscle::abs, {"lower abs", "full abs", "upper abs", "obliques"}},
      {muscle::shoulders, {"anterior deltoid", "rear deltoid", "mid deltoid"}}};
  for (const auto& [trained, subgroups] : rotations) {
    // The first sub-group has accessories only, the others staples only.
    std::vector exercises{line("first", subgroups[0], "gym2"), line("again", subgroups[0], "gym2")};
    std::string expected = "first ";
    for (const std::string& subgroup : std::span(subgroups).subspan(1)) {
      // Each one goes to the front of the list, so the list runs against the expected order and
      // cannot produce it by accident.
      exercises.insert(exercises.begin(), line(subgroup, subgroup));
      expected += subgroup + " ";
    }
    // With three sub-groups there are just four exercises for the five picks, and the result ends
    // after "again", the first sub-group's second turn.
    EXPECT_EQ(picks({trained, 5}, exercises), expected + "again");
  }
}

TEST(exercise_picking, falls_back_to_the_first_subgroup_that_has_any_left) {
  const std::vector chest{line("low1", "lower chest"), line("low2", "lower chest"),
                          line("up1", "upper chest"), line("up2", "upper chest"),
                          line("up3", "upper chest")};
  // The mid chest is empty, so its turn falls to the upper chest. The result stays there until
  // that is used up, and reaches the lower chest last, although its exercises stand first in the
  // list.
  EXPECT_EQ(picks({muscle::chest, 4}, chest), "up1 up2 up3 low1");
}

TEST(generation, orders_each_routine_and_leaves_out_those_without_exercises) {
  std::map<muscle_group, std::vector<catalogueline>> catalogue{
      {muscle_group::arms, {line("dip", "triceps")}},
      {muscle_group::chest, {line("press", "mid chest"), line("fly", "lower chest")}},
      {muscle_group::legs, {line("squat", "thighs")}},
      {muscle_group::cardio,
       {line("Running", "old"), line("Running", "new"), line("running", "x")}}};
  catalogue[muscle_group::legs][0].type = exercise_type::time;
  // Holds the catalogue by reference, so the changes made to it further down take effect in the
  // next call. A group that is not in the map gives an empty list.
  const auto generate = [&catalogue](training_goal goal) {
    end_of_pool first;
    return generateplanfunction(
        request("legs chest back arms abs", med, goal),
        [&catalogue](muscle_group group) { return entries_of(catalogue[group]); }, first);
  };
  const auto named = [](const char* names) { return testing::ResultOf(names_of, names); };

  // The layout for all muscles puts triceps before chest, but in the finished routine the chest
  // exercises come first. The routines for biceps with back and for shoulders with abs find no
  // exercises and are dropped.
  EXPECT_THAT(generate(musclegrowth), ElementsAre(named("press fly dip"), named("squat")));
  const auto routines = generate(weightloss);
  ASSERT_THAT(routines, ElementsAre(named("Running press fly dip"), named("Running squat")));
  // Of the two entries spelled exactly "Running" the later one is used; the one in lower case is
  // ignored.
  EXPECT_EQ(parsed(routines[1])[0].subgroup, "new");
  EXPECT_EQ(parsed(routines[1])[0].sets, std::vector<setpair>(1));
  // The squat was made a timed exercise above and still gets three empty sets, so its number of
  // sets does not follow from its type.
  EXPECT_EQ(parsed(routines[1])[1].sets, std::vector<setpair>(3));

  catalogue.erase(muscle_group::cardio);
  // Without a catalogue entry for running, a plan for weight loss is made without it.
  EXPECT_THAT(generate(weightloss), ElementsAre(named("press fly dip"), named("squat")));
  catalogue = {{muscle_group::cardio, {line("Running", "x")}}};
  // Running alone does not make a routine: with no exercises for the muscles, the plan is empty.
  EXPECT_THAT(generate(weightloss), IsEmpty());
}

/// Catalogue files of its own; the groups that it lacks have no exercises.
struct fixture_catalogue final : resources {
  bool contains(const std::string& path) const override { return files.contains(path); }
  std::optional<std::string> read(const std::string& path) const override {
    return contains(path) ? std::optional(files.at(path)) : std::nullopt;
  }

  std::map<std::string, std::string> files;
};

TEST(generation, copies_each_catalogue_line_exactly_as_it_is_shipped) {
  // A rebuilt line would lose the leading zeros, the blanks, the empty field and the last bar.
  const std::string press =
      "Press  wide|007|reps/sets|Push it.|Chest|Upper Chest|GYM1/home1|Beg| press-1.svg |x |x|x";
  const std::string fly =
      "Fly|0102||Reps/Sets|Open wide.|CHEST|mid chest|gym1/home2|med|fly.svg|x|x|x|";
  const std::string running = "Running|0601|time|Run.|Cardio|any|gym2/home2|easy|run 1.svg|x|x|x";
  fixture_catalogue shipped;
  shipped.files = {{"chest.txt", concat({press, "\n", fly, "\n"})}, {"cardio.txt", running + "\n"}};

  end_of_pool first;
  const auto routines = generateplanfunction(
      request("chest", med, weightloss),
      [&shipped](muscle_group group) { return read_catalogue_entries(shipped, group); }, first);
  // The empty sets are put behind the unchanged line, one pair of zeros for running and three for
  // the others. The line of "Fly" therefore has two bars in a row where its own last bar meets the
  // first one added.
  EXPECT_THAT(routines, ElementsAre(ElementsAre(running + "|0|0", press + "|0|0|0|0|0|0",
                                                fly + "|0|0|0|0|0|0")));
}

void expect_full_and_suitable(const plan_request& asked, std::vector<generated_routine> routines) {
  const std::map<training_level, std::vector<std::string>> tags{
      {beg, {"easy", "beg"}}, {med, {"beg", "med"}}, {pro, {"beg", "med", "pro"}}};
  const auto outlines = lay_out_routines(asked);
  // Equal sizes mean that no routine was dropped, so the indexes of both lists belong together
  // below.
  ASSERT_EQ(routines.size(), outlines.size());

  std::set<std::string> used;
  for (std::size_t index = 0; index < routines.size(); ++index) {
    std::vector<routineline> routine = parsed(routines[index]);
    if (asked.choices.tp_goal == weightloss) {
      ASSERT_EQ(routine.front().name, "Running");
      // Running opens each routine of such a plan, so it is taken off before the checks for
      // repeated names and for muscles.
      routine.erase(routine.begin());
    }
    std::map<std::optional<muscle>, int> missing;
    for (const muscle_share share : outlines[index]) missing[share.trained] = share.exercises;
    for (const routineline& exercise : routine) {
      // Counts down from the number asked for. An exercise for a muscle outside the outline, or
      // for none at all, starts at 0 and ends at -1, so the check for zeros below catches it as
      // well as a shortage.
      --missing[muscle_of(exercise)];
      // The set is shared by all routines, so an exercise may appear once in the whole plan and
      // not just once a day.
      ASSERT_TRUE(used.insert(exercise.name).second) << exercise.name;
      ASSERT_THAT(exercise.level, AnyOfArray(tags.at(asked.choices.tp_level)));
      ASSERT_THAT(exercise.locations, HasSubstr(asked.choices.tp_location == gym ? "gym" : "home"));
    }
    ASSERT_THAT(missing, testing::Each(testing::Pair(testing::_, 0)));
  }
}

/// Every request that differs for the generator: each level, set of muscles, goal and location,
/// with an age and a gender of each kind.
std::vector<plan_request> every_request() {
  std::vector<plan_request> requests;
  constexpr unsigned without_muscles = 1U << 4;  // The four low bits are the other choices.
  for (const training_level level : {beg, med, pro}) {
    // Bits 4 to 8 stand for the five groups. Starting at 16 leaves out the requests without one,
    // so each level has 512 - 16 = 496 requests and the whole list 1488.
    for (unsigned bits = without_muscles; bits < 1U << 9; ++bits) {
      const auto bit = [bits](unsigned number) { return (bits >> number & 1U) != 0; };
      requests.push_back({{"", level, bit(0) ? weightloss : musclegrowth, bit(1) ? gym : home,
                           bit(4), bit(5), bit(6), bit(7), bit(8)},
                          bit(2) ? gender::female : gender::male,
                          bit(3) ? 60.0 : 30.0});
    }
  }
  return requests;
}

TEST(generation, can_put_every_shipped_exercise_into_some_plan) {
  std::map<muscle_group, std::vector<catalogueline>> shipped;
  for (const muscle_group group : muscle_groups)
    shipped[group] = read_catalogue(source_assets(), group);

  // A muscle's picks depend on nothing but its share, the level and the location.
  std::set<std::tuple<muscle, int, training_level, training_location>> tried;
  std::set<std::string> reached;
  for (const plan_request& asked : every_request()) {
    for (const routine_outline& routine : lay_out_routines(asked)) {
      for (const muscle_share share : routine) {
        const plan_choices& choices = asked.choices;
        // emplace() reports whether the combination is new. Repeats are skipped because running
        // through all sequences of draws is costly and would reach the same exercises again.
        if (!tried.emplace(share.trained, share.exercises, choices.tp_level, choices.tp_location)
                 .second) {
          continue;
        }
        // A fresh source for each combination, since its trail fits just the one piece of work
        // that is being repeated.
        every_draw random;
        // The first sequence has to run before next() can tell whether there is another.
        do {
          const std::vector<catalogueline>& exercises = shipped[group_of(share.trained)];
          for (const std::size_t picked : pick_exercises(share, choices, exercises, random)) {
            reached.insert(exercises[picked].name);
          }
        } while (random.next());
      }
    }
  }

  std::vector<std::string> never;
  for (const muscle_group group : muscle_groups) {
    // Cardio exercises are not picked for a muscle's share, so they cannot turn up in the set.
    if (group == muscle_group::cardio) continue;
    for (const catalogueline& exercise : shipped[group]) {
      if (!reached.contains(exercise.name)) never.push_back(exercise.name);
    }
  }
  EXPECT_THAT(never, IsEmpty());
}

TEST(generation, fills_a_plan_from_the_shipped_catalogue_for_every_combination_of_choices) {
  std::map<muscle_group, std::vector<catalogue_entry>> shipped;
  for (const muscle_group group : muscle_groups)
    shipped[group] = read_catalogue_entries(source_assets(), group);
  const catalogue_source catalogue = [&shipped](muscle_group group) { return shipped[group]; };
  // The fixed seed gives the same draws in each run, so a failure can be repeated.
  seeded_random random(1);

  for (const plan_request& asked : every_request()) {
    // Stops after the first request that fails; the helper's assertions end only the helper
    // itself, and without this the loop would go on through the remaining requests.
    if (HasFailure()) break;
    SCOPED_TRACE(outline(asked));
    expect_full_and_suitable(asked, generateplanfunction(asked, catalogue, random));
  }
}

}  // namespace
}  // namespace kovelta
