#pragma once

#include "app/context.h"

namespace kovelta {

/// Discards every abandoned plan, and never tells: a plan that cannot be read is not known to be
/// abandoned, and one that cannot be removed stays.
void cleanupfunction(context& app);

}  // namespace kovelta
