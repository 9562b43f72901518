#pragma once

#include <QRectF>
#include <QSizeF>

#include <algorithm>

#include "platform/geometry.h"

namespace kovelta {

/// The content area on a display: as large as fits, and centred.
class viewport {
 public:
  explicit viewport(QSizeF display)
      : scale_(
            std::min(display.width() / content_area.width, display.height() / content_area.height)),
        origin_((display.width() - content_area.width * scale_) / 2,
                (display.height() - content_area.height * scale_) / 2) {}

  /// The display's units in one content point.
  double scale() const { return scale_; }

  QPointF to_display(point at) const { return origin_ + QPointF(at.x, at.y) * scale_; }
  QRectF to_display(const rect& box) const {
    return {to_display(box.origin()), QSizeF(box.width, box.height) * scale_};
  }

  point to_content(QPointF at) const {
    const QPointF content = (at - origin_) / scale_;
    return {content.x(), content.y()};
  }

 private:
  double scale_;
  QPointF origin_;
};

}  // namespace kovelta
