#pragma once

#include <string_view>

namespace kovelta {

/// Comes first, before anything else has raised the process's peak.
void register_memory_benchmark();
void register_screen_benchmarks();
void register_launch_benchmarks(const char* this_program);

/// What the launch benchmarks start this program with.
inline constexpr std::string_view app_frame_argument = "--first-frame-of-app";
inline constexpr std::string_view empty_frame_argument = "--first-frame-of-empty-window";

/// Opens the app, or else an empty window, and ends the process once that has been painted.
int run_to_first_frame(int argc, char** argv, bool with_app);

}  // namespace kovelta
