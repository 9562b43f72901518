#pragma once

#include "platform/alerts.h"
#include "platform/analytics.h"
#include "platform/clock_source.h"
#include "platform/device.h"
#include "platform/file_system.h"
#include "platform/random_source.h"
#include "platform/resources.h"
#include "platform/text_field.h"
#include "platform/text_metrics.h"

namespace kovelta {

/// What a host hands to the app at launch. All of it outlives the app.
struct host {
  file_system& documents;
  const resources& shipped;
  const clock_source& clock;
  random_source& random;
  const text_metrics& metrics;
  alert_host& alerts;
  field_host& field;
  idle_timer& idle;
  window_host& window;
  line_sink& console;
  line_sink& usage;  ///< What the analytics clients record.
  analytics_keys keys;
};

}  // namespace kovelta
