#pragma once

#include <memory>

#include "app/context.h"

namespace kovelta {

std::unique_ptr<scene> build_plan(context& app);
std::unique_ptr<scene> build_training(context& app);
std::unique_ptr<scene> build_training2(context& app);
std::unique_ptr<scene> build_summary(context& app);

/// Leaves the exercise logging for the training overview.
void menufunction(context& app);

}  // namespace kovelta
