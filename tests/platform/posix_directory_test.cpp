/*
 * Runs the directory class against the real file system, in a temporary folder of its own. The
 * process id in the folder's name keeps runs at the same time apart.
 */
#include "platform/posix_directory.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace kovelta {
namespace {

class real_directory : public testing::Test {
 protected:
  ~real_directory() override { std::filesystem::remove_all(path); }

  // Has to be declared before the directory, whose initialiser uses it.
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("kovelta-test-" + std::to_string(getpid()));
  posix_directory directory{path / "not" / "there" / "yet"};
};

TEST_F(real_directory, keeps_every_byte_through_a_copy_and_a_rename) {
  // Line ends, a byte that is no valid UTF-8 and, after the resize, zero bytes would show up a
  // text conversion or a string cut at a zero.
  std::string content = "\r\n\xff";
  content.resize(200'000);
  directory.write("original", content);
  directory.write_extended("a", "original", "end");
  directory.remove("original");
  directory.write("b", "to be replaced");
  directory.rename("a", "b");
  directory.remove("a");
  directory.sync();
  EXPECT_THAT(directory.list(), testing::ElementsAre("b"));
  EXPECT_EQ(directory.read("a"), std::nullopt);
  EXPECT_EQ(directory.read("b"), content + "end");
}

TEST_F(real_directory, tells_a_file_that_cannot_be_used_from_a_missing_one) {
  // Works only because the directory object has already made the missing parent folders; this call
  // makes just the last one.
  std::filesystem::create_directory(path / "not" / "there" / "yet" / "blocked");
  EXPECT_TRUE(directory.exists("blocked"));
  EXPECT_THROW(directory.read("blocked"), file_error);
  EXPECT_THROW(directory.write("blocked", "text"), file_error);
}

}  // namespace
}  // namespace kovelta
