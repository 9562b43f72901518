#pragma once

#include <QDialog>
#include <QPointer>

#include "platform/alerts.h"
#include "platform/qt/event_pump.h"

namespace kovelta {

/// Alerts as message boxes over the window.
class native_alerts final : public alert_host {
 public:
  native_alerts(QWidget& window, event_pump& events) : window_(window), events_(events) {}

  void show(const alert& shown) override;

  /// Closes the alert on show without pressing a button. False when there is none.
  bool dismiss();

 private:
  QWidget& window_;
  event_pump& events_;
  QPointer<QDialog> on_show_;
};

}  // namespace kovelta
