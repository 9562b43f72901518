/*
 * Declares the builders of the eight statistics pages. Each takes the shared context and returns a
 * scene that the caller owns, so callers need not know the page classes.
 */
#pragma once

#include <memory>

#include "app/context.h"

namespace kovelta {

std::unique_ptr<scene> build_generalstats(context& app);
std::unique_ptr<scene> build_gs_muscles(context& app);
std::unique_ptr<scene> build_gs_activity(context& app);
std::unique_ptr<scene> build_gs_intensity(context& app);
std::unique_ptr<scene> build_gs_weight(context& app);
std::unique_ptr<scene> build_exercisestats(context& app);
std::unique_ptr<scene> build_es_info(context& app);
std::unique_ptr<scene> build_es_graph(context& app);

}  // namespace kovelta
