/*
 * Gives each of three scenes a screen to which nothing is added. build_training2() and
 * menufunction() are defined in training2.cpp as well, so one program can link only one of the two
 * files.
 */
#include "training/screens.h"
#include "widgets/screen.h"

namespace kovelta {
namespace {

struct unbuilt_screen final : screen {
  explicit unbuilt_screen(context& app) : screen(app) {}
};

}  // namespace

std::unique_ptr<scene> build_training(context& app) {
  return std::make_unique<unbuilt_screen>(app);
}

std::unique_ptr<scene> build_training2(context& app) {
  return std::make_unique<unbuilt_screen>(app);
}

std::unique_ptr<scene> build_summary(context& app) {
  return std::make_unique<unbuilt_screen>(app);
}

void menufunction(context& app) {
  app.go_to(scene_name::training);
}

}  // namespace kovelta
