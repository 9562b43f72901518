/*
 * Declares the builders that the scene table calls, so the screen classes can stay private to
 * their source files.
 */
#pragma once

#include <memory>

#include "app/context.h"

namespace kovelta {

std::unique_ptr<scene> build_menu(context& app);
std::unique_ptr<scene> build_pealeht(context& app);
std::unique_ptr<scene> build_level1(context& app);

}  // namespace kovelta
