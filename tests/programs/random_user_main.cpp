// kovelta_random_user SEED ACTIONS
//
// Lets a random user loose on a first launch, for that many actions and until it has seen every
// screen. Standard output gets each command before it is carried out, so whatever goes wrong, a
// crash included, it is a script with which kovelta_drive gets there.

#include <QGuiApplication>

#include <cstdlib>
#include <iostream>

#include "platform/qt/compiled_resources.h"
#include "platform/qt/typesetter.h"
#include "support/file_check.h"
#include "support/plain_host.h"
#include "support/random_user.h"
#include "support/sample_data.h"
#include "support/tour.h"

namespace kovelta {
namespace {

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

void run(std::uint64_t seed, long actions) {
  memory_disk disk;
  const compiled_resources shipped;
  const typesetter texts;
  silent_console console;
  simulated_phone phone({disk, shipped, texts, console, sample::now, seed});
  printed_script script;
  random_user user(phone, seed, script);

  constexpr long patience = 1'000'000;
  const std::vector<tour_stop> stops = tour();
  auto unseen = stops.begin();
  file_map checked;
  for (long action = 0; action < actions || unseen != stops.end(); ++action) {
    if (action > actions + patience) throw std::runtime_error("never reached " + unseen->scene());
    user.act();
    check_changed_files(disk.files, checked);
    while (unseen != stops.end() && user.has_seen(unseen->scene())) ++unseen;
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
  std::cerr << "Replay with: TZ=" << sample::time_zone << " kovelta_drive --documents EMPTY_DIR"
            << " --now " << sample::now.time_since_epoch().count() << " --seed " << argv[1] << '\n';
  try {
    run(std::stoull(argv[1]), std::stol(argv[2]));
  } catch (const std::exception& failure) {
    std::cerr << "Failed: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
