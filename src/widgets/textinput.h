#pragma once

#include <optional>
#include <string_view>

#include "widgets/overlay.h"

namespace kovelta {

enum class commit_style {
  submit_key,  ///< The field has the keyboard at once.
  ok_button,   ///< The user touches the field first. Vertical bars are dropped from the text.
};

struct text_prompt {
  std::string_view label;
  double label_size = 25;
  std::size_t limit = 0;  ///< In characters.
  double field_size = 35;
  commit_style commit = commit_style::submit_key;
  trigger cancel_on = trigger::release;
};

/// The modal editor for one line of a screen's text.
class textinput : pinned {
 public:
  textinput(context& app, group& view) : app_(app), view_(view) {}

  /// `edited` takes what is committed. An empty entry, like cancelling, leaves it as it is.
  void open(const text_prompt& prompt, text_node& edited);

 private:
  font font_for(std::string_view text, const text_prompt& prompt) const;
  void limit_length(const field_edit& edit, std::size_t limit);
  void commit(commit_style style, text_node& edited);
  /// Closes the editor.
  void cancelinputfunction() { overlay_.reset(); }

  context& app_;
  group& view_;
  std::optional<overlay> overlay_;
};

}  // namespace kovelta
