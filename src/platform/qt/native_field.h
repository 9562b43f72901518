#pragma once

#include <QLineEdit>

#include "platform/qt/event_pump.h"
#include "platform/text_field.h"

namespace kovelta {

/// The text field as a line edit that lies over the content.
class native_field final : public QLineEdit {
 public:
  native_field(QWidget& window, event_pump& events);

  /// Does what field_host::show() promises.
  void match(const std::optional<field_state>& field);

  /// Follows the content after the window has changed size.
  void fit_to_window();

 private:
  bool event(QEvent* happened) override;
  void paintEvent(QPaintEvent* request) override;
  void mouseReleaseEvent(QMouseEvent* mouse) override;
  void take_contents(const field_state& field);
  void place_cursor(const field_state& field);
  void report_focus(const QFocusEvent& change);
  void report_edit(field_state& known, qsizetype start);

  event_pump& events_;
  std::optional<field_state> known_;  ///< The field as the engine knows it.
  bool focused_by_touch_ = false;
  bool busy_ = false;  ///< Within match() or an event, whose side effects are not reported.
};

}  // namespace kovelta
