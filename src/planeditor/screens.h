#pragma once

#include <memory>

#include "app/context.h"

namespace kovelta {

std::unique_ptr<scene> build_make(context& app);
std::unique_ptr<scene> build_maketraining(context& app);
std::unique_ptr<scene> build_select(context& app);
std::unique_ptr<scene> build_custom(context& app);

/// Leaves the exercise detail for the editor beneath it, changing nothing.
void backcancelfunction(context& app);

}  // namespace kovelta
