#pragma once

#include <QColor>
#include <QString>

#include <string_view>

#include "platform/figures.h"

namespace kovelta {

/// Bytes that are not UTF-8 become replacement characters.
inline QString to_qt(std::string_view text) {
  return QString::fromUtf8(text.data(), std::ssize(text));
}

inline QColor to_qt(rgba colour) {
  return {colour.red, colour.green, colour.blue, colour.alpha};
}

}  // namespace kovelta
