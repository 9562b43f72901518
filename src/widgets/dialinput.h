#pragma once

#include <functional>
#include <optional>
#include <string>

#include "widgets/knob.h"
#include "widgets/overlay.h"

namespace kovelta {

struct number_prompt {
  std::string start;  ///< The text of the value shown first.
  std::string_view unit;
  double step = 1;        ///< Of "+" and "-".
  double guard = 999.75;  ///< The largest value that the knob may leave.
  /// What the tick and the dim background act on; "+" and "-" act on the other kind of event.
  trigger closes_on = trigger::release;
};

/// The modal editor for one number that is not negative: typed, turned with a knob, or stepped.
class dialinput : pinned {
 public:
  using listener = std::function<void(const written_number& applied)>;

  dialinput(context& app, group& view) : app_(app), view_(view) {}

  /// When `apply` fails to save, the editor stays open with its value.
  void open(const number_prompt& prompt, listener apply);

 private:
  void add_dial(group& layer);
  void add_knob(group& layer);
  void add_step_areas(group& layer);
  void open_field();

  // Typing.
  void focus_changed(bool focused);
  void numberinputlistener(const field_edit& edit);
  // "+" and "-".
  void plusfunction();
  void minusfunction();
  /// Follows a drag of the knob.
  void moveplatform(const touch_event& touch);
  void apply();
  /// Closes the editor.
  void canceldialogfunction() { overlay_.reset(); }

  written_number value() const;
  void show(std::string text, std::optional<std::size_t> cursor = std::nullopt);

  context& app_;
  group& view_;
  knob knob_;

  // Of the present opening.
  std::optional<overlay> overlay_;
  number_prompt prompt_;
  listener apply_;
  group* knob_layer_ = nullptr;
  text_node* unit_label_ = nullptr;
  bool replace_text_ = false;  ///< Whether the next keystroke replaces the whole text.
};

}  // namespace kovelta
