#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/phone_user.h"

/// What a user does, written down to be done later: walks are lists of these.
namespace kovelta::steps {

using step = std::function<void(phone_user&)>;

step tap(std::string label, std::size_t index = 0);
step tap(point at);
step tap_each(std::vector<std::string> labels);
/// Touches the open field and types.
step type(std::string text);
/// The keyboard's submit key.
step submit();
/// Presses the alert's button with this text.
step answer(std::string button);
step back(int times = 1);
step wait(milliseconds time);
/// One, then the other.
step operator>>(step first, step second);

}  // namespace kovelta::steps
