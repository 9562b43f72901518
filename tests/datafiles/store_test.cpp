/*
 * Checks that a store never leaves its files half changed. A change is staged as copies ending in
 * ".new" and listed in a journal whose last line gives the number of entries; opening a store
 * completes a whole journal and discards a damaged one. Several tests therefore just lay out files
 * on a memory disk, construct a store and look at what remains. The others run change() with a
 * transaction and compare the disk afterwards.
 */
#include "datafiles/store.h"

#include <gmock/gmock.h>

#include "support/memory_disk.h"

namespace kovelta {
namespace {

TEST(store, never_replaces_a_file_that_it_cannot_read) {
  memory_disk disk;
  disk.files = {{"plan1log.txt", "years of training\n"}};
  disk.unreadable = {"plan1log.txt"};
  store files(disk);
  // The file still counts as existing. If it passed for a missing one, the next write would wipe
  // out its content.
  EXPECT_TRUE(files.exists("plan1log.txt"));

  EXPECT_THROW(files.change([](transaction& draft) { draft.append("plan1log.txt", "more\n"); }),
               file_error);
  // Refused as well, although replacing the whole text would not need the old one.
  EXPECT_THROW(files.change([](transaction& draft) { draft.write("plan1log.txt", ""); }),
               file_error);
  EXPECT_EQ(disk.files, (file_map{{"plan1log.txt", "years of training\n"}}));
}

TEST(store, appends_on_a_line_of_its_own_after_a_torn_one) {
  memory_disk disk;
  disk.files = {{"plan1log.txt", "weig"}};
  store(disk).change([](transaction& draft) { draft.append("plan1log.txt", "weight|80\n"); });
  // The torn "weig" stays as a line of its own, so it spoils just itself and not the new line.
  EXPECT_EQ(disk.files.at("plan1log.txt"), "weig\nweight|80\n");
}

TEST(store, a_change_reads_and_rewrites_what_it_has_appended) {
  memory_disk disk;
  disk.files = {{"plan1log.txt", "a\n"}};
  store(disk).change([](transaction& draft) {
    draft.append("plan1log.txt", "b\n");
    EXPECT_EQ(draft.read("plan1log.txt"), "a\nb\n");
    // The move takes along the line appended a moment ago, before anything of this change is on
    // the disk, and the later append builds on the moved text.
    draft.move("plan1log.txt", "plan2log.txt");
    draft.append("plan2log.txt", "c\n");
  });
  EXPECT_EQ(disk.files, (file_map{{"plan2log.txt", "a\nb\nc\n"}}));
}

TEST(store, shows_and_builds_on_a_change_that_holds_but_is_not_yet_carried_out) {
  memory_disk disk;
  disk.files = {{"journal", "replace|plan1.txt\nremove|plan2.txt\nend|2\n"},
                {"plan1.txt", "old\n"},
                {"plan1.txt.new", "new\n"},
                {"plan2.txt", "gone\n"}};
  // The disk fails while the store opens, so the journal is whole but not fully carried out. Reads
  // have to answer as if it were: the new text for plan1.txt, and no plan2.txt.
  disk.fail_after(1);
  store files(disk);
  ASSERT_TRUE(disk.has_failed());
  EXPECT_EQ(files.read("plan1.txt"), "new\n");
  EXPECT_FALSE(files.exists("plan2.txt"));

  files.change([](transaction& draft) { draft.append("plan1.txt", "newer\n"); });
  // The new change also completes the old one: the journal, the staged copy and plan2.txt are
  // gone.
  EXPECT_EQ(disk.files, (file_map{{"plan1.txt", "new\nnewer\n"}}));
}

TEST(store, carries_out_a_journal_only_when_it_shows_itself_whole) {
  // A change of units, cut short once its journal was in place.
  const file_map before{{"myfile.txt", "metric\n"},
                        {"plan1day1.txt", "40\n"},
                        {"plan1log.txt", "weight|80\n"},
                        {"plan2day1.txt", "50\n"}};
  file_map staged = before;
  file_map after;
  for (const auto& [name, content] : before) {
    const std::string converted = "converted " + content;
    staged[name + ".new"] = converted;
    after[name] = converted;
  }
  const std::string whole =
      "replace|myfile.txt\nreplace|plan1day1.txt\nreplace|plan1log.txt\nreplace|plan2day1.txt\n"
      "end|4\n";
  const std::pair<std::string, file_map> cases[] = {
      {whole, after},
      {"replace|myfile.txt\nreplace|plan1day1.txt\n", before},  // Cut short.
      {whole.substr(0, whole.size() - 2), before},              // Cut inside its last line.
      {"replace|myfile.txt\nreplace|plan1day1.txt\nreplace|plan2day1.txt\nend|4\n",
       before},  // A line lost.
  };
  // A whole journal turns all files into their converted text; the damaged ones leave all files as
  // before. The staged copies and the journal disappear either way. The third case ends in "end|"
  // without its number, and the last one promises 4 entries but lists 3.
  for (const auto& [journal, settled] : cases) {
    SCOPED_TRACE(journal);
    memory_disk disk;
    disk.files = staged;
    disk.files["journal"] = journal;
    const store files(disk);
    EXPECT_EQ(disk.files, settled);
  }
}

TEST(store, settles_only_its_own_files) {
  // Whole, but naming files that are not the app's: none of it is carried out.
  memory_disk disk;
  disk.files = {{"journal", "remove|../elsewhere\nreplace|notes\nreplace|plan1.txt\nend|3\n"},
                {"../elsewhere", ""},
                {"notes", "mine\n"},
                {"notes.new", "theirs\n"},
                {"plan1.txt", "old\n"},
                {"plan1.txt.new", "new\n"},
                {"myfile.txt.new", "half"}};
  const store files(disk);
  // The app's own staged copies are cleared away along with the journal, while "notes.new" stays
  // because it belongs to someone else.
  EXPECT_EQ(disk.files, (file_map{{"../elsewhere", ""},
                                  {"notes", "mine\n"},
                                  {"notes.new", "theirs\n"},
                                  {"plan1.txt", "old\n"}}));
}

}  // namespace
}  // namespace kovelta
