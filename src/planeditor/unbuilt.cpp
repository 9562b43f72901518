/*
 * Gives each of the four editor scenes a bare screen, to which nothing is added here. Since
 * select.cpp also defines build_select() and backcancelfunction(), a program can link only one of
 * the two files.
 */
#include "planeditor/screens.h"
#include "widgets/screen.h"

namespace kovelta {
namespace {

struct unbuilt_screen final : screen {
  explicit unbuilt_screen(context& app) : screen(app) {}
};

}  // namespace

std::unique_ptr<scene> build_make(context& app) {
  return std::make_unique<unbuilt_screen>(app);
}

std::unique_ptr<scene> build_maketraining(context& app) {
  return std::make_unique<unbuilt_screen>(app);
}

std::unique_ptr<scene> build_select(context& app) {
  return std::make_unique<unbuilt_screen>(app);
}

std::unique_ptr<scene> build_custom(context& app) {
  return std::make_unique<unbuilt_screen>(app);
}

void backcancelfunction(context& app) {
  app.go_back();
}

}  // namespace kovelta
