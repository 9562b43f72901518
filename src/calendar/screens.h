/*
 * Declares the functions that build the calendar's scenes, each handing its caller sole ownership
 * of a new one.
 */
#pragma once

#include <memory>

#include "app/context.h"

namespace kovelta {

std::unique_ptr<scene> build_calendar(context& app);
std::unique_ptr<scene> build_cal_empty(context& app);
std::unique_ptr<scene> build_cal_exercises(context& app);
std::unique_ptr<scene> build_cal_summary(context& app);
std::unique_ptr<scene> build_addtraining(context& app);

}  // namespace kovelta
