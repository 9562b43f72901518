#pragma once

#include <QTouchEvent>
#include <QWidget>

#include <optional>

#include "platform/device.h"
#include "platform/qt/event_pump.h"
#include "platform/qt/native_field.h"
#include "platform/qt/renderer.h"

namespace kovelta {

/// Shows the display. The left mouse button, or the first finger down, is the touch.
class phone_window final : public QWidget, public window_host, public field_host {
 public:
  phone_window(renderer& pixels, event_pump& events);

  void show(const std::optional<field_state>& field) override;
  void hide_status_bar() override;
  void end_app() override;

 private:
  bool event(QEvent* happened) override;
  void paintEvent(QPaintEvent* request) override;
  void resizeEvent(QResizeEvent* change) override;
  void mousePressEvent(QMouseEvent* mouse) override;
  void mouseMoveEvent(QMouseEvent* mouse) override;
  void mouseReleaseEvent(QMouseEvent* mouse) override;

  bool follow_finger(const QTouchEvent& touches);
  void touch(void (engine::*phase)(point), QPointF position);

  renderer& renderer_;
  event_pump& events_;
  std::optional<native_field> field_;  ///< Made when first needed, since it loads the fonts.
  int finger_ = 0;
};

}  // namespace kovelta
