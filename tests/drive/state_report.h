#pragma once

#include <QJsonObject>

#include "support/simulated_phone.h"

namespace kovelta {

/// What the phone shows, and what its analytics clients have recorded since the last report.
QJsonObject report_state(simulated_phone& phone);

}  // namespace kovelta
