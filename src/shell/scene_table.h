#pragma once

#include <memory>

#include "app/context.h"

namespace kovelta {

/// Builds any screen by its name.
std::unique_ptr<scene> build_scene(context& app, scene_name name);

}  // namespace kovelta
