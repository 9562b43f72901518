#pragma once

#include <QDebug>

#include "platform/device.h"
#include "platform/qt/conversions.h"

namespace kovelta {

/// Standard error on a desktop, the system log on a phone.
class debug_console final : public line_sink {
 public:
  void print(std::string_view line) override { qInfo().noquote() << to_qt(line); }
};

}  // namespace kovelta
