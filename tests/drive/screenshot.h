#pragma once

#include <QImage>

#include "platform/qt/renderer.h"
#include "support/simulated_phone.h"

namespace kovelta {

/// The display with the text field on it. An alert is a window of its own, and does not show.
QImage take_screenshot(simulated_phone& phone, renderer& pixels, const text_metrics& metrics,
                       QSize display);

}  // namespace kovelta
