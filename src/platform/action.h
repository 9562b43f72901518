#pragma once

#include <functional>

namespace kovelta {

/// What a control, a timer or an alert's button does.
using action = std::function<void()>;

}  // namespace kovelta
