/*
 * Registers and runs the benchmarks, unless the first argument asks for one of the first-frame
 * modes, in which case the process plays the child that the launch benchmark times.
 */
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "benchmarks.h"
#include "support/sample_data.h"

int main(int argc, char** argv) {
  using namespace kovelta;
  const std::string_view mode = argc > 1 ? argv[1] : "";
  // Decided before the QGuiApplication below exists, since run_to_first_frame() makes its own and
  // a process can hold only one.
  if (mode == app_frame_argument || mode == empty_frame_argument) {
    return run_to_first_frame(argc, argv, mode == app_frame_argument);
  }

  sample::enter_time_zone();
  benchmark::Initialize(&argc, argv);
  benchmark::SetDefaultTimeUnit(benchmark::kMillisecond);
  const QGuiApplication qt(argc, argv);
  register_memory_benchmark();
  register_screen_benchmarks();
  register_launch_benchmarks(argv[0]);
  benchmark::RunSpecifiedBenchmarks();
}
