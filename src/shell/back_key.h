#pragma once

#include "app/context.h"

namespace kovelta {

/// The listener of every key. It acts on the release of the back key, and reports every event as
/// handled, so that the system never closes the app.
bool onKeyEvent(context& app, key_event event);

}  // namespace kovelta
