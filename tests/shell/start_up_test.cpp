/*
 * Follows a start from the splash to the first screen, and checks what it does to the files on the
 * way. An interrupted change of files is finished first, then the splash runs, plans that were
 * begun and left are removed, and the profile and plans decide between home and the form. Files
 * that cannot be read either hold the start up behind an alert or are left alone, depending on
 * whether the start needs them.
 */
#include "support/screen_test.h"

namespace kovelta {
namespace {

using start_up = screen_test;

TEST_F(start_up, shows_the_splash_for_three_seconds_whatever_the_back_key_does) {
  launch_to_splash();
  EXPECT_TRUE(phone().status_bar_hidden());
  EXPECT_THAT(phone().take_tracked(), testing::Contains("design: GoToMenu, area menu"));

  back();
  // The splash must still stand one millisecond before its time is up, so a back key that cut it
  // short would show here.
  wait(2999ms);
  EXPECT_EQ(scene(), "menu");
  wait(1ms);
  EXPECT_EQ(scene(), "level1");
  EXPECT_TRUE(disk.files.empty());
}

TEST_F(start_up, goes_home_only_with_a_profile_and_a_plan) {
  const file_map::value_type profile{"myfile.txt", sample::profile};
  const file_map::value_type plan{"plan1.txt", sample::header("Strength")};
  // Either file alone leads to the form, since home needs both.
  const std::pair<file_map, std::string> cases[] = {
      {{profile}, "level1"}, {{plan}, "level1"}, {{profile, plan}, "pealeht"}};
  for (const auto& [files, first_screen] : cases) {
    disk.files = files;
    launch();
    EXPECT_EQ(scene(), first_screen);
  }
}

TEST_F(start_up, discards_only_plans_that_were_begun_and_left) {
  struct plan_case {
    file_map files;
    bool discarded;
  };
  // A plan goes when it has day files, each of them empty or blank, and its log holds no training;
  // a skipped one does not save it. A plan without day files stays, and so does one with a lone
  // line break or an exercise in any day.
  const plan_case cases[] = {
      {{{"plan2day1.txt", ""}}, true},
      {{{"plan2day1.txt", " "}, {"plan2day7.txt", ""}}, true},
      {{{"plan2day1.txt", ""}, {"plan2log.txt", "skiptraining|routine one\n"}}, true},
      {{}, false},
      {{{"plan2day1.txt", "\n"}}, false},
      {{{"plan2day1.txt", ""}, {"plan2day3.txt", sample::bench()}}, false},
      {{{"plan2day1.txt", ""}, {"plan2day3.txt", sample::bench("60")}}, false},
      {{{"plan2day1.txt", ""}, {"plan2log.txt", sample::training(sample::today)}}, false},
  };
  // Each case is copied, so that the expected files can be trimmed below without changing the
  // table.
  for (auto [files, discarded] : cases) {
    files["plan2.txt"] = sample::header("Second");
    files["plan3.txt"] = sample::header("Third");
    disk.files = files;
    launch();
    if (discarded) {
      // The log of a discarded plan stays on the disk, which is why the prefix ends in "day" and
      // does not take in plan2log.txt.
      std::erase_if(files, [](const auto& file) {
        return file.first == "plan2.txt" || file.first.starts_with("plan2day");
      });
    }
    EXPECT_EQ(disk.files, files);
  }
}

TEST_F(start_up, keeps_without_a_word_a_plan_that_cannot_be_read_and_lets_its_own_screen_tell) {
  const file_map files{{"myfile.txt", sample::profile},
                       {"plan1.txt", sample::header("Strength")},
                       {"plan1day1.txt", sample::bench()},
                       {"plan2.txt", sample::header("Second")},
                       {"plan2day1.txt", ""},
                       {"plan3.txt", sample::header("Third")},
                       {"plan3day1.txt", ""}};
  disk.files = files;
  disk.unreadable = {"plan2day1.txt"};  // Empty, were it read.
  launch();
  EXPECT_EQ(alert_message(), "");
  EXPECT_EQ(scene(), "pealeht");
  file_map kept = files;
  // Plan 3 has the same empty day but can be read, so it is removed. The failure on plan 2 must
  // not stop the tidying of the plans after it.
  kept.erase("plan3.txt");
  kept.erase("plan3day1.txt");
  EXPECT_EQ(disk.files, kept);

  tap(point{295, 290});
  EXPECT_THAT(texts(), testing::Contains("Second"));
  tap("menustart.png");
  EXPECT_EQ(alert_message(), "Could not read your data.");
  // One failure gives one alert, and the user is left at home with the same plan on show.
  answer("OK");
  EXPECT_EQ(alert_message(), "");
  EXPECT_EQ(scene(), "pealeht");
  EXPECT_THAT(texts(), testing::Contains("Second"));
}

TEST_F(start_up, waits_with_nothing_on_show_until_what_it_needs_reads) {
  const file_map plan{{"myfile.txt", sample::profile},
                      {"plan1.txt", sample::header("Strength")},
                      {"plan1day1.txt", sample::bench()},
                      {"plan1log.txt", "weight|80\n"}};
  // A change of units was cut short: the profile is converted, the history not yet.
  file_map cut_short = plan;
  cut_short["myfile.txt"] = "Male\nimperial\n176\n71\nMart\n30\nmart@example.org\n1";
  cut_short["plan1log.txt.new"] = "weight|176\n";
  // The first replacement has already been made, so only plan1log.txt still has its ".new" file.
  // Finishing the journal must pass over the profile and not convert it again.
  cut_short["journal"] = "replace|myfile.txt\nreplace|plan1log.txt\nend|2\n";
  file_map converted = cut_short;
  // Extracting the entry removes the ".new" file and hands over its contents, which is what a
  // rename does on the disk.
  converted["plan1log.txt"] = converted.extract("plan1log.txt.new").mapped();
  converted.erase("journal");

  struct start_case {
    std::string unreadable;
    file_map files;
    std::string waiting_on;  ///< The scene on show while the alert waits.
    file_map settled;
  };
  // The journal is read before any scene is shown, so nothing stands behind its alert. The profile
  // is read at the end of the splash, which therefore stays.
  const start_case cases[] = {
      {"journal", cut_short, "", converted},
      {"myfile.txt", plan, "menu", plan},  // Which home reads.
  };
  for (const auto& [unreadable, files, waiting_on, settled] : cases) {
    SCOPED_TRACE(unreadable);
    disk.files = files;
    disk.unreadable = {unreadable};
    launch();
    // OK tries the read again, so the alert must come back for as long as the file stays
    // unreadable, and the files must not change meanwhile.
    for (int tries = 0; tries < 2; ++tries) {
      EXPECT_EQ(alert_message(), "Could not read your data.");
      EXPECT_EQ(scene(), waiting_on);
      answer("OK");
    }
    EXPECT_EQ(disk.files, files);

    disk.unreadable.clear();
    answer("OK");
    // In the journal case the splash begins only after this last OK, and its three seconds have
    // yet to pass.
    wait(3s);
    EXPECT_EQ(scene(), "pealeht");
    EXPECT_THAT(texts(), testing::Contains("HELLO MART!"));
    EXPECT_EQ(disk.files, settled);
  }
}

}  // namespace
}  // namespace kovelta
