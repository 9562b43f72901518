/*
 * Defines the builders of the statistics pages with one empty screen, which adds nothing to what
 * its base class sets up. The functions have the same names and signatures as those in the page
 * files, so a program can link either these or those, but not both, without defining each builder
 * twice.
 */
#include "stats/screens.h"
#include "widgets/screen.h"

namespace kovelta {
namespace {

struct unbuilt_screen final : screen {
  explicit unbuilt_screen(context& app) : screen(app) {}
};

}  // namespace

std::unique_ptr<scene> build_generalstats(context& app) {
  return std::make_unique<unbuilt_screen>(app);
}

std::unique_ptr<scene> build_gs_muscles(context& app) {
  return std::make_unique<unbuilt_screen>(app);
}

std::unique_ptr<scene> build_gs_activity(context& app) {
  return std::make_unique<unbuilt_screen>(app);
}

std::unique_ptr<scene> build_gs_intensity(context& app) {
  return std::make_unique<unbuilt_screen>(app);
}

std::unique_ptr<scene> build_gs_weight(context& app) {
  return std::make_unique<unbuilt_screen>(app);
}

std::unique_ptr<scene> build_exercisestats(context& app) {
  return std::make_unique<unbuilt_screen>(app);
}

std::unique_ptr<scene> build_es_info(context& app) {
  return std::make_unique<unbuilt_screen>(app);
}

std::unique_ptr<scene> build_es_graph(context& app) {
  return std::make_unique<unbuilt_screen>(app);
}

}  // namespace kovelta
