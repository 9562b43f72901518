#include "platform/qt/native_field.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include "common/utf8.h"
#include "platform/qt/conversions.h"
#include "platform/qt/typesetter.h"
#include "platform/qt/viewport.h"

namespace kovelta {
namespace {

Qt::InputMethodHints hints_for(keyboard keys) {
  // A predicting keyboard holds a word back, and the app follows every keystroke.
  return keys == keyboard::number ? Qt::ImhFormattedNumbersOnly : Qt::ImhNoPredictiveText;
}

QPalette palette_for(rgba ink) {
  QPalette colours;
  colours.setColor(QPalette::Base, Qt::transparent);
  colours.setColor(QPalette::Text, to_qt(ink));
  return colours;
}

/// Also when it leaves the text as it was, as a backspace at the start does, or typing a selected
/// character again.
bool is_keystroke(const QEvent& happened) {
  if (happened.type() == QEvent::InputMethod) {
    return !static_cast<const QInputMethodEvent&>(happened).commitString().isEmpty();
  }
  if (happened.type() != QEvent::KeyPress) return false;
  const auto& key = static_cast<const QKeyEvent&>(happened);
  return key.key() == Qt::Key_Backspace || (!key.text().isEmpty() && key.text().front().isPrint());
}

}  // namespace

native_field::native_field(QWidget& window, event_pump& events)
    : QLineEdit(&window), events_(events) {
  setFrame(false);
  setAlignment(Qt::AlignCenter);
  setFocusPolicy(Qt::ClickFocus);
  setContextMenuPolicy(Qt::NoContextMenu);
  setAttribute(Qt::WA_NoMousePropagation);
  hide();
  connect(this, &QLineEdit::returnPressed, [this] { events_.deliver(&engine::field_submitted); });
}

void native_field::match(const std::optional<field_state>& field) {
  const QScopedValueRollback unreported(busy_, true);
  if (field) take_contents(*field);
  known_ = field;
  fit_to_window();
  setVisible(field.has_value());

  if (field && field->focused) {
    setFocus();
    QGuiApplication::inputMethod()->show();
  } else {
    clearFocus();
    QGuiApplication::inputMethod()->hide();
  }
}

void native_field::take_contents(const field_state& field) {
  setInputMethodHints(hints_for(field.keys));
  setPalette(palette_for(field.colour));
  update();  // For the placeholder.

  // The engine does not hear of a cursor that the user merely moves, and must not put it back.
  if (known_ && known_->text == field.text && known_->cursor == field.cursor) return;
  setText(to_qt(field.text));
  place_cursor(field);
}

void native_field::place_cursor(const field_state& field) {
  setCursorPosition(static_cast<int>(to_qt(first_characters(field.text, field.cursor)).size()));
}

/// A line edit hides its own placeholder while it is centred and has the keyboard.
void native_field::paintEvent(QPaintEvent* request) {
  if (known_ && text().isEmpty()) {
    const QString hint =
        fontMetrics().elidedText(to_qt(known_->placeholder), Qt::ElideRight, width());
    QPainter painter(this);
    painter.setPen(to_qt(known_->colour.with_alpha(known_->colour.alpha / 2)));
    painter.drawText(QWidget::rect(), Qt::AlignCenter, hint);
  }
  QLineEdit::paintEvent(request);
}

/// The touch that gives the field the keyboard leaves the cursor where the app has put it.
void native_field::mouseReleaseEvent(QMouseEvent* mouse) {
  QLineEdit::mouseReleaseEvent(mouse);
  if (std::exchange(focused_by_touch_, false) && known_) place_cursor(*known_);
}

void native_field::fit_to_window() {
  if (!known_) return;
  const viewport view(parentWidget()->size());
  setGeometry(view.to_display(known_->box).toRect());
  setFont(make_font(known_->type.face, qRound(known_->type.size * view.scale())));
}

bool native_field::event(QEvent* happened) {
  const qsizetype start = hasSelectedText() ? selectionStart() : cursorPosition();
  // Half way through an edit, a line edit is sent queries about itself.
  const bool is_nested = busy_;
  const QScopedValueRollback unreported(busy_, true);
  const bool handled = QLineEdit::event(happened);
  if (is_nested || !known_) return handled;

  if (happened->type() == QEvent::FocusIn || happened->type() == QEvent::FocusOut) {
    report_focus(static_cast<const QFocusEvent&>(*happened));
  } else if (text() != to_qt(known_->text) || is_keystroke(*happened)) {
    report_edit(*known_, start);
  }
  return handled;
}

void native_field::report_focus(const QFocusEvent& change) {
  // The field keeps the keyboard while an alert or another app is in front.
  if (change.reason() == Qt::ActiveWindowFocusReason && change.lostFocus()) return;
  focused_by_touch_ = change.gotFocus() && change.reason() == Qt::MouseFocusReason;
  events_.deliver([focused = change.gotFocus()](engine& app) { app.field_focus_changed(focused); });
}

void native_field::report_edit(field_state& known, qsizetype start) {
  const QString before_cursor = text().left(cursorPosition());
  const field_edit edit{.text = text().toStdString(),
                        .added = before_cursor.mid(start).toStdString(),
                        .cursor = character_count(before_cursor.toStdString())};
  known.text = edit.text;
  known.cursor = edit.cursor;
  events_.deliver([edit](engine& app) { app.field_edited(edit); });
}

}  // namespace kovelta
