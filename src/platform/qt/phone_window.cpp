/*
 * Turns mouse and finger input into touches for the engine, and paints what the engine draws. Both
 * kinds of input end in touch(), which converts the position to content units and hands it to the
 * event pump. Painting runs the other way: the renderer is given a callback that has the pump draw
 * onto its canvas.
 */
#include "platform/qt/phone_window.h"

#include <QCoreApplication>
#include <QIcon>
#include <QScreen>

#include "platform/qt/viewport.h"

namespace kovelta {
namespace {

constexpr QSize usual_size{400, 780};
constexpr QSize smallest_size{160, 240};
constexpr double largest_share_of_screen = 0.9;

}  // namespace

phone_window::phone_window(renderer& pixels, event_pump& events)
    : renderer_(pixels), events_(events) {
  setWindowTitle("Kovelta");
  // The renderer first fills the whole display with black, so Qt need not erase it.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_AcceptTouchEvents);
  setMinimumSize(smallest_size);
  const QSize room = screen()->availableSize() * largest_share_of_screen;
  // On a screen with 1366 x 768 available, the room is 1229 x 691, the bound 400 x 691, and the
  // window 354 x 691.
  resize(usual_size.scaled(usual_size.boundedTo(room), Qt::KeepAspectRatio));
}

// The field is a child widget, but field_ owns it and destroys it before the QWidget base would
// delete its children.
void phone_window::show(const std::optional<field_state>& field) {
  (field_ ? *field_ : field_.emplace(*this, events_)).match(field);
}

void phone_window::hide_status_bar() {
#ifdef Q_OS_ANDROID
  setWindowState(Qt::WindowFullScreen);
#endif
}

void phone_window::end_app() {
  QCoreApplication::exit();
}

bool phone_window::event(QEvent* happened) {
  switch (happened->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      happened->setAccepted(follow_finger(static_cast<const QTouchEvent&>(*happened)));
      return happened->isAccepted();
    // After these no release will come.
    case QEvent::TouchCancel:
    case QEvent::WindowBlocked:
    case QEvent::WindowDeactivate: events_.deliver(&engine::touch_cancel); break;
    default: break;
  }
  return QWidget::event(happened);
}

void phone_window::paintEvent(QPaintEvent* /*request*/) {
  const double density = devicePixelRatio();
  QPainter painter(this);
  // One unit becomes one device pixel: at density 2, a 400 x 780 window is painted as 800 x 1560.
  painter.scale(1 / density, 1 / density);
  renderer_.paint(painter, size() * density, [&](const canvas& target) { events_.draw(target); });

  // The first frame does not wait for the icon to be decoded.
  if (!testAttribute(Qt::WA_SetWindowIcon)) {
    // setWindowIcon() sets the attribute tested above, so later paints skip this.
    QTimer::singleShot(0, this, [this] { setWindowIcon(QIcon(":/assets/images/appicon.png")); });
  }
}

void phone_window::resizeEvent(QResizeEvent* /*change*/) {
  if (field_) field_->fit_to_window();
}

void phone_window::mousePressEvent(QMouseEvent* mouse) {
  if (mouse->button() == Qt::LeftButton) touch(&engine::touch_down, mouse->position());
}

void phone_window::mouseMoveEvent(QMouseEvent* mouse) {
  // In a move event button() is Qt::NoButton; buttons() tells what is held down.
  if (mouse->buttons().testFlag(Qt::LeftButton)) touch(&engine::touch_move, mouse->position());
}

void phone_window::mouseReleaseEvent(QMouseEvent* mouse) {
  if (mouse->button() == Qt::LeftButton) touch(&engine::touch_up, mouse->position());
}

/// Refuses a touch pad and a touch on the text field, which Qt then treats as the mouse.
bool phone_window::follow_finger(const QTouchEvent& touches) {
  if (touches.type() == QEvent::TouchBegin) {
    const QEventPoint& first = touches.points().front();
    const bool on_field = childAt(first.position().toPoint()) != nullptr;
    if (on_field || touches.deviceType() != QInputDevice::DeviceType::TouchScreen) return false;
    // Kept for the updates that follow, so a second finger neither moves nor ends the touch.
    finger_ = first.id();
  }
  for (const QEventPoint& finger : touches.points()) {
    if (finger.id() != finger_) continue;
    switch (finger.state()) {
      case QEventPoint::Pressed: touch(&engine::touch_down, finger.position()); break;
      case QEventPoint::Updated: touch(&engine::touch_move, finger.position()); break;
      case QEventPoint::Released: touch(&engine::touch_up, finger.position()); break;
      default: break;
    }
  }
  return true;
}

void phone_window::touch(void (engine::*phase)(point), QPointF position) {
  // Converted at the window's present size, since delivery may have to wait for an event in
  // progress.
  const point at = viewport(size()).to_content(position);
  events_.deliver([phase, at](engine& app) { (app.*phase)(at); });
}

}  // namespace kovelta
