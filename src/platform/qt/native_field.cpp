#include "platform/qt/native_field.h"

#include <QGuiApplication>
#include <QKeyEvent>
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
  colours.setColor(QPalette::PlaceholderText, to_qt(ink.with_alpha(ink.alpha / 2)));
  return colours;
}

bool is_backspace(const QEvent& happened) {
  return happened.type() == QEvent::KeyPress &&
         static_cast<const QKeyEvent&>(happened).key() == Qt::Key_Backspace;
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
  setPlaceholderText(to_qt(field.placeholder));

  // The engine does not hear of a cursor that the user merely moves, and must not put it back.
  if (known_ && known_->text == field.text && known_->cursor == field.cursor) return;
  setText(to_qt(field.text));
  setCursorPosition(static_cast<int>(to_qt(first_characters(field.text, field.cursor)).size()));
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
  } else if (text() != to_qt(known_->text) || is_backspace(*happened)) {
    report_edit(*known_, start);
  }
  return handled;
}

void native_field::report_focus(const QFocusEvent& change) {
  // The field keeps the keyboard while an alert or another app is in front.
  if (change.reason() == Qt::ActiveWindowFocusReason && change.lostFocus()) return;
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
