#pragma once

#include "app/context.h"

namespace kovelta {

/// Discards every abandoned plan. It never fails: a plan that cannot be read or removed stays.
void cleanupfunction(context& app);

}  // namespace kovelta
