/*
 * Checks, on a memory disk and without a screen, which number a new plan gets and what header it
 * starts with. Both functions work through a transaction, so the second test can compare what the
 * transaction holds with what is still on the disk.
 */
#include "planeditor/plan_edits.h"

#include <gtest/gtest.h>

#include "support/memory_disk.h"
#include "support/sample_data.h"

namespace kovelta {
namespace {

TEST(plan_edits, a_new_plan_follows_the_highest_or_else_fills_the_lowest_gap) {
  // Numbers run from 1 to 5. With 1 and 3 taken the next is 4, although 2 is free; a gap is filled
  // only once 5 is taken, so 1, 3 and 5 give 2.
  const std::pair<std::string, std::optional<int>> cases[]{
      {"", 1}, {"13", 4}, {"4", 5}, {"135", 2}, {"12345", std::nullopt}};
  for (const auto& [plans, expected] : cases) {
    memory_disk disk;
    for (const char plan : plans) disk.files[std::string("plan") + plan + ".txt"] = "";
    EXPECT_EQ(new_plan_number(transaction(disk)), expected) << plans;
  }
}

TEST(plan_edits, only_a_plan_with_neither_name_nor_first_routine_gets_the_default_header) {
  const std::string fresh = "Enter training name...\n18 March 2026\n18 March 2026";
  // An empty file counts as no header. A header with just its name line empty is kept, and only
  // the returned name falls back.
  const struct {
    file_map before;
    std::string header;
    std::string_view name;
  } cases[]{
      {{}, fresh, unnamed_plan},
      {{{"plan1.txt", ""}}, fresh, unnamed_plan},
      {{{"plan1.txt", "Kept\n"}}, "Kept\n", "Kept"},
      {{{"plan1.txt", "\na\nb"}}, "\na\nb", unnamed_plan},
      {{{"plan1day1.txt", sample::bench()}}, "", unnamed_plan},
  };
  for (const auto& [before, header, name] : cases) {
    memory_disk disk;
    disk.files = before;
    transaction files(disk);
    EXPECT_EQ(prepare_plan(files, 1, sample::today), name);
    EXPECT_EQ(files.read("plan1.txt"), header);
    EXPECT_EQ(files.read("plan1day1.txt"), disk.read("plan1day1.txt").value_or(""));
  }
}

}  // namespace
}  // namespace kovelta
