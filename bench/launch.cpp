/*
 * Measures how long a fresh process takes to paint its first frame, with the app and with a bare
 * window for comparison. The measuring side fills a temporary folder with a user's files, then
 * starts this same program with a mode argument and that folder, and times it until it ends. The
 * started side is run_to_first_frame(), which main() calls for those modes; it ends its own
 * process after the first paint, so the child's whole life is the figure.
 */
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

#include "benchmarks.h"
#include "platform/qt/conversions.h"
#include "platform/qt/qt_host.h"
#include "rig.h"
#include "support/tour.h"

namespace kovelta {
namespace {

class exit_after_painting final : public QObject {
 public:
  explicit exit_after_painting(QWidget& window) { window.installEventFilter(this); }

 private:
  bool eventFilter(QObject* /*window*/, QEvent* happened) override {
    // The filter sees the paint event before the window does, so exiting here would come before
    // any painting. The zero timer fires once control is back in the event loop. _Exit skips
    // destructors, which keeps teardown out of the measured time.
    if (happened->type() == QEvent::Paint) QTimer::singleShot(0, [] { std::_Exit(EXIT_SUCCESS); });
    // False passes the event on, so that the window still paints.
    return false;
  }
};

double median(std::vector<double> values) {
  std::ranges::sort(values);
  // Needs at least one value. Of 15 sorted values this takes index 7, the middle one; of an even
  // number, the upper of the two middle ones.
  return values[values.size() / 2];
}

/// The two take turns, so that a busy machine slows both alike.
void launch_to_first_frame(benchmark::State& state, const char* program) {
  const QTemporaryDir folder;
  posix_directory documents(folder.path().toStdString());
  for (const auto& [name, content] : seasoned_user(source_assets(), trainings_in_ten_years)) {
    documents.write(name, content);
  }
  const auto launch = [&](std::string_view mode) {
    QProcess child;
    const seconds taken = time_of([&] {
      child.start(program, {to_qt(mode), folder.path()});
      child.waitForFinished();
    });
    // UnknownError is what QProcess gives when no error has occurred, so any other value means
    // that the child failed to start, crashed or ran out of waiting time.
    if (child.error() != QProcess::UnknownError || child.exitCode() != EXIT_SUCCESS) {
      state.SkipWithError("no window could be opened");
    }
    return taken.count();
  };

  std::vector<double> empty;
  std::vector<double> app;
  while (state.KeepRunning()) {
    empty.push_back(launch(empty_frame_argument));
    app.push_back(launch(app_frame_argument));
    // Only the app's launch counts as the benchmark's time; the empty window's appears in the
    // counters alone.
    state.SetIterationTime(app.back());
  }
  state.counters["empty_window_ms"] = 1000 * median(empty);
  // With medians of 0.3 s for the app and 0.1 s for the empty window, this gives 3.
  state.counters["times_empty"] = median(app) / median(empty);
}

}  // namespace

void register_launch_benchmarks(const char* this_program) {
  benchmark::RegisterBenchmark("launch_to_first_frame", launch_to_first_frame, this_program)
      ->UseManualTime()
      ->Iterations(15);
}

int run_to_first_frame(int argc, char** argv, bool with_app) {
  const QApplication qt(argc, argv);
  if (!with_app) {
    QWidget window;
    const exit_after_painting watch(window);
    window.resize(400, 780);
    window.show();
    return QApplication::exec();
  }
  // The folder is the last argument that launch_to_first_frame() passes.
  qt_host device(QApplication::arguments().last().toStdString());
  application app(device.services({}));
  // Installed before the window opens, so that the first paint cannot be missed.
  const exit_after_painting watch(device.window());
  const auto connection = device.open(app.events());
  return QApplication::exec();
}

}  // namespace kovelta
