/*
 * Defines every builder that screens.h declares, each returning a screen that adds nothing to its
 * base class. Two of them, build_calendar and build_cal_summary, are also defined in calendar.cpp
 * and cal_summary.cpp, so one program cannot link this source together with those.
 */
#include "calendar/screens.h"
#include "widgets/screen.h"

namespace kovelta {
namespace {

struct unbuilt_screen final : screen {
  explicit unbuilt_screen(context& app) : screen(app) {}
};

}  // namespace

std::unique_ptr<scene> build_calendar(context& app) {
  return std::make_unique<unbuilt_screen>(app);
}

std::unique_ptr<scene> build_cal_empty(context& app) {
  return std::make_unique<unbuilt_screen>(app);
}

std::unique_ptr<scene> build_cal_exercises(context& app) {
  return std::make_unique<unbuilt_screen>(app);
}

std::unique_ptr<scene> build_cal_summary(context& app) {
  return std::make_unique<unbuilt_screen>(app);
}

std::unique_ptr<scene> build_addtraining(context& app) {
  return std::make_unique<unbuilt_screen>(app);
}

}  // namespace kovelta
