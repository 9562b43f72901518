#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/pinned.h"
#include "platform/action.h"
#include "platform/figures.h"

namespace kovelta {

enum class keyboard { text, number };

/// All there is to know about a one-line text field. Its text is centred and it has no background.
struct field_state {
  rect box;
  keyboard keys = keyboard::text;
  font type;
  rgba colour = white;
  std::string placeholder;
  std::string text;
  std::size_t cursor = 0;  ///< In characters.
  bool focused = false;    ///< Whether it has the keyboard.

  friend bool operator==(const field_state&, const field_state&) = default;
};

/// One keystroke, or one paste.
struct field_edit {
  std::string text;   ///< The whole text after it.
  std::string added;  ///< The characters that it added; none for a backspace.
  std::size_t cursor = 0;
};

/// Shows the native text field. A touch on it gives it the keyboard and does not reach the engine.
class field_host : pinned {
 public:
  virtual ~field_host() = default;

  /// Makes the native field match, creating it if need be, or removes it. What this call changes is
  /// not reported back to the engine.
  virtual void show(const std::optional<field_state>& field) = 0;
};

/// The app's one text field. It drops line breaks and control characters.
class text_field {
 public:
  struct listeners {
    std::function<void(bool focused)> focus_changed;
    /// The field still holds the text before the edit, and takes only what the listener gives it.
    std::function<void(const field_edit&)> edited;
    action submitted;
  };

  explicit text_field(field_host& native) : host_(native) {}

  void open(field_state field, listeners events);
  void close();

  // These are for an open field.
  const std::string& text() const { return field_.text; }
  /// Without a cursor position, the cursor goes to the end.
  void set_text(std::string text, std::optional<std::size_t> cursor = std::nullopt);
  void set_font(font type) { field_.type = type; }
  void set_colour(rgba colour) { field_.colour = colour; }
  void drop_keyboard() { focus_changed(false); }

  // What the user did, as the host reports it.
  void focus_changed(bool focused);
  void edited(field_edit edit);
  /// An edit that does not count: the host will be told to take it back.
  void refuse(const field_edit& edit);
  void submitted();

  /// Tells the host what has changed; called once an event is over.
  void update_host();

 private:
  field_host& host_;
  bool is_open_ = false;
  field_state field_;
  listeners listeners_;
  std::optional<field_state> native_;  ///< What the host shows at present.
};

}  // namespace kovelta
