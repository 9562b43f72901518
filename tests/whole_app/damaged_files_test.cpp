/*
 * Damages the stored files in several ways and checks that the app still opens its screens and
 * survives random use. The table pairs a name with a function that turns healthy content into
 * damaged content, and both tests run once for each entry. One test damages the files just before
 * a single step of the tour, the other before the launch.
 */
#include <set>

#include "common/numbers.h"
#include "common/text.h"
#include "support/random_user.h"
#include "support/screen_test.h"
#include "support/tour.h"

namespace kovelta {
namespace {

struct damage {
  const char* name;
  std::string (*inflict)(const std::string& content);
};

std::string noise(const std::string& content) {
  // Seeding with the length makes the damage repeatable: the same content gets the same changed
  // bytes in every run.
  seeded_random random(content.size());
  std::string bytes = content;
  for (char& byte : bytes) {
    if (random.draw(40) == 1) byte = static_cast<char>(random.draw(256) - 1);
  }
  return bytes;
}

std::string with_numbers(const std::string& content, std::string_view number) {
  std::string changed;
  // Splits at bars alone, so "Lift|60|5" becomes "Lift|-7|-7" for -7, while a number beside a line
  // break shares its field with the text beyond it.
  for (const std::string_view field : split(content, '|')) {
    const bool is_number = parse_number(field).has_value();
    changed += concat({changed.empty() ? "" : "|", is_number ? number : field});
  }
  return changed;
}

// Adds whole copies, so the result can run past `bytes` by part of one copy. Empty text returns
// empty, as the loop would otherwise not end.
std::string repeated(std::string_view text, std::size_t bytes) {
  std::string whole;
  while (!text.empty() && whole.size() < bytes) whole += text;
  return whole;
}

// clang-format off
constexpr damage damages[] = {
    {"empty",          [](const std::string&)      { return std::string(); }},
    {"truncated",      [](const std::string& text) { return text.substr(0, text.size() * 2 / 5); }},
    {"zeroed",         [](const std::string& text) { return std::string(text.size(), '\0'); }},
    {"noisy",          noise},
    {"huge_numbers",   [](const std::string& text) { return with_numbers(text, "99999999999999"); }},
    {"below_zero",     [](const std::string& text) { return with_numbers(text, "-7"); }},
    {"many_lines",     [](const std::string& text) { return repeated(text, 200'000); }},
    {"one_long_line",  [](const std::string& text) { return repeated("long ", 200'000) + text; }},
    {"endless_sets",   [](const std::string&)      { return sample::bench(repeated("1|2|", 4000)); }},
};
// clang-format on

class damaged_files : public screen_test, public testing::WithParamInterface<damage> {
 protected:
  void damage_every_file() {
    for (auto& [name, content] : disk.files) content = GetParam().inflict(content);
  }

  const file_map healthy = seasoned_user(assets, 12);
};

TEST_P(damaged_files, open_every_screen) {
  const auto stops = tour();
  std::set<std::string> opened;
  for (const tour_stop& target : stops) {
    if (!target.is_first_sight()) continue;
    SCOPED_TRACE(target.name);
    // Each target starts from healthy files and walks there undamaged, so a failure belongs to the
    // one step taken after the damage.
    disk.files = healthy;
    launch_to_splash();
    // Compares addresses, so `target` must stay a reference into `stops`; a copy would never
    // match.
    for (const tour_stop* stop = stops.data(); stop != &target; ++stop) stop->reach(*this);

    damage_every_file();
    target.reach(*this);
    // An exercise that has vanished from under the overview cannot be logged.
    const bool refused = target.name == "training2" && !alert_message().empty();
    EXPECT_TRUE(scene() == target.name || refused) << scene();
    opened.insert(target.name);
  }
  EXPECT_EQ(opened.size(), screen_count);
}

TEST_P(damaged_files, bear_a_random_user) {
  disk.files = healthy;
  // Damage reaches only files that exist, so these two are put on the disk first.
  disk.files["doneexercises.txt"] = "Plank|3|30|45|time/sets\n";
  disk.files["addedexercises.txt"] = sample::plank();
  damage_every_file();
  launch();
  silent_console no_script;
  random_user user(phone(), 1, no_script);
  // Nothing is compared here: the test passes if no action crashes or throws.
  for (int action = 0; action < 600; ++action) user.act();
}

// The names become part of the test names, so they must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(each, damaged_files, testing::ValuesIn(damages),
                         [](const auto& instance) { return instance.param.name; });

}  // namespace
}  // namespace kovelta
