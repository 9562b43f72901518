// kovelta_random_user SEED ACTIONS
//
// Lets random users loose, each on a first launch, for that many actions in all and until they have
// seen every screen. Standard output gets each command before it is carried out. So whatever goes
// wrong, a crash included, the last line that begins with "#" tells how to start kovelta_drive, and
// the lines after it are the script that gets there.

#include <QGuiApplication>

#include <cstdlib>
#include <iostream>
#include <set>

#include "platform/qt/compiled_resources.h"
#include "platform/qt/typesetter.h"
#include "support/file_check.h"
#include "support/plain_host.h"
#include "support/random_user.h"
#include "support/sample_data.h"
#include "support/tour.h"

namespace kovelta {
namespace {

constexpr long actions_per_life = 20'000;

struct printed_script final : line_sink {
  void print(std::string_view line) override { std::cout << line << '\n' << std::flush; }
};

void check_changed_files(const file_map& files, file_map& checked) {
  if (files == checked) return;
  file_map changed;
  std::ranges::set_difference(files, checked, std::inserter(changed, changed.end()));
  if (const auto fault = find_malformed_file(changed)) throw std::runtime_error(*fault);
  checked = files;
}

/// Strikes the screens that the user reaches off `unseen`.
void live_a_life(std::uint64_t seed, std::set<std::string>& unseen) {
  std::cout << "# TZ=" << sample::time_zone << " kovelta_drive --documents EMPTY_DIR --now "
            << sample::now.time_since_epoch().count() << " --seed " << seed << '\n';
  memory_disk disk;
  const compiled_resources shipped;
  const typesetter texts;
  silent_console console;
  simulated_phone phone({disk, shipped, texts, console, sample::now, seed});
  printed_script script;
  random_user user(phone, seed, script);

  file_map checked;
  for (long action = 0; action < actions_per_life; ++action) {
    user.act();
    check_changed_files(disk.files, checked);
    unseen.erase(std::string(phone.scene()));
  }
}

void run(std::uint64_t seed, long actions) {
  constexpr long patience = 50 * actions_per_life;
  std::set<std::string> unseen;
  for (const tour_stop& stop : tour()) unseen.insert(stop.scene());

  for (long done = 0; done < actions || !unseen.empty(); done += actions_per_life) {
    if (done > actions + patience) throw std::runtime_error("never reached " + *unseen.begin());
    live_a_life(seed++, unseen);
  }
}

}  // namespace
}  // namespace kovelta

int main(int argc, char** argv) {
  using namespace kovelta;
  if (argc != 3) {
    std::cerr << "usage: kovelta_random_user SEED ACTIONS\n";
    return EXIT_FAILURE;
  }
  sample::enter_time_zone();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  const QGuiApplication qt(argc, argv);
  try {
    run(std::stoull(argv[1]), std::stol(argv[2]));
  } catch (const std::exception& failure) {
    std::cerr << "Failed: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
