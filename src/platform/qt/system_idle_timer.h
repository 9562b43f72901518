#pragma once

#include "platform/device.h"

namespace kovelta {

/// Android's dimming of the display. A desktop's is left alone.
class system_idle_timer final : public idle_timer {
 public:
  void set_enabled(bool enabled) override;
};

}  // namespace kovelta
