/*
 * Declares the generator's two scene builders, which hand over ownership.
 */
#pragma once

#include <memory>

#include "app/context.h"

namespace kovelta {

std::unique_ptr<scene> build_generate(context& app);
std::unique_ptr<scene> build_generateplan(context& app);

}  // namespace kovelta
