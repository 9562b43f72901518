/*
 * Holds the wanted state of the text field beside the state that the native one is in. Listeners
 * change the first, and once the event is over any difference is sent to the host.
 */
#include "platform/text_field.h"

#include <algorithm>

#include "common/utf8.h"

namespace kovelta {
namespace {

/// Calls a copy, since a listener may close the field and with it destroy the original.
template <class... Parameters, class... Arguments>
void notify(const std::function<void(Parameters...)>& listener, const Arguments&... arguments) {
  if (const auto copy = listener) copy(arguments...);
}

}  // namespace

void text_field::open(field_state field, listeners events) {
  is_open_ = true;
  field_ = std::move(field);
  listeners_ = std::move(events);
}

void text_field::close() {
  is_open_ = false;
  listeners_ = {};
}

void text_field::set_text(std::string text, std::optional<std::size_t> cursor) {
  const std::size_t length = character_count(text);
  field_.text = std::move(text);
  field_.cursor = std::min(cursor.value_or(length), length);
}

void text_field::focus_changed(bool focused) {
  if (field_.focused == focused) return;
  field_.focused = focused;
  notify(listeners_.focus_changed, focused);
}

void text_field::edited(field_edit edit) {
  // Records what the native field now holds. Unless the listener sets the same text and cursor,
  // the two states differ and the host is told to restore the old ones.
  refuse(edit);  // Until the listener takes it.
  // Counts only the cleaned characters before the cursor: in "a\nbc" with the cursor at 3, the
  // line break goes and the cursor becomes 2.
  edit.cursor = character_count(printable_line(first_characters(edit.text, edit.cursor)));
  edit.text = printable_line(edit.text);
  edit.added = printable_line(edit.added);
  notify(listeners_.edited, edit);
}

void text_field::refuse(const field_edit& edit) {
  if (!native_) return;
  native_->text = edit.text;
  native_->cursor = edit.cursor;
}

void text_field::submitted() {
  notify(listeners_.submitted);
}

void text_field::update_host() {
  // A closed field is wanted as nothing, which makes the host remove the native one.
  const auto wanted = is_open_ ? std::optional(field_) : std::nullopt;
  if (wanted == native_) return;
  native_ = wanted;
  host_.show(native_);
}

}  // namespace kovelta
