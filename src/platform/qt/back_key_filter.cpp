/*
 * Watches the key events of the whole application and routes each back stroke to an alert or to
 * the engine. Presses and releases are paired through engine_has_press_.
 */
#include "platform/qt/back_key_filter.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <utility>

namespace kovelta {

back_key_filter::back_key_filter(event_pump& events, native_alerts& alerts)
    : events_(events), alerts_(alerts) {
  QCoreApplication::instance()->installEventFilter(this);
}

bool back_key_filter::eventFilter(QObject* /*receiver*/, QEvent* happened) {
  const bool pressed = happened->type() == QEvent::KeyPress;
  if (!pressed && happened->type() != QEvent::KeyRelease) return false;
  const auto& stroke = static_cast<const QKeyEvent&>(*happened);
  if (stroke.key() != Qt::Key_Escape && stroke.key() != Qt::Key_Back) return false;

  // Repeats of a held key are swallowed too, but start no new stroke.
  if (!stroke.isAutoRepeat()) follow(pressed ? key_phase::down : key_phase::up);
  happened->accept();  // Or Android would close the app.
  return true;
}

void back_key_filter::follow(key_phase phase) {
  if (phase == key_phase::down) {
    // When the press dismisses an alert, the flag stays false and the matching release is dropped,
    // so the engine never sees a release without its press.
    engine_has_press_ = !alerts_.dismiss();
    if (!engine_has_press_) return;
  } else if (!std::exchange(engine_has_press_, false)) {
    return;
  }
  events_.deliver([phase](engine& app) { app.press_key({key::back, phase}); });
}

}  // namespace kovelta
