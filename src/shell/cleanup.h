#pragma once

#include "app/context.h"

namespace kovelta {

/// Discards every abandoned plan. A plan that cannot be removed stays; one that cannot be read
/// throws read_error.
void cleanupfunction(context& app);

}  // namespace kovelta
