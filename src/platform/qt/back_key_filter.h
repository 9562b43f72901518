#pragma once

#include <QObject>

#include "platform/qt/event_pump.h"
#include "platform/qt/native_alerts.h"

namespace kovelta {

/// Takes Escape and a phone's back key before any widget can. A stroke of the key either dismisses
/// an alert or goes to the engine, never both.
class back_key_filter final : public QObject {
 public:
  back_key_filter(event_pump& events, native_alerts& alerts);

 private:
  bool eventFilter(QObject* receiver, QEvent* happened) override;
  void follow(key_phase phase);

  event_pump& events_;
  native_alerts& alerts_;
  bool engine_has_press_ = false;
};

}  // namespace kovelta
