/*
 * Edits one text node in a modal layer. open() builds the layer and opens the application's text
 * field over it; each edit then passes through the length limit and the font fitting, and commit()
 * writes the result to the node. Both committing and cancelling end by emptying overlay_, which
 * owns the layer.
 */
#include "widgets/textinput.h"

#include <algorithm>

#include "common/text.h"
#include "common/utf8.h"
#include "widgets/palette.h"

namespace kovelta {
namespace {

constexpr rect label_box{35, 120, 250, 40};
constexpr rect field_box{35, 160, 250, 80};
constexpr rect field_area = field_box.grown_by(-5);

}  // namespace

void textinput::open(const text_prompt& prompt, text_node& edited) {
  // If an editor is still open, emplace() destroys its overlay before it builds the new one.
  const overlay& modal = overlay_.emplace(app_, view_, black);
  modal.dim().on(prompt.cancel_on, [this] { cancelinputfunction(); });

  group& layer = modal.layer();
  layer.add_rect(label_box, palette::light_blue).stop_touches().stop_taps();
  layer.add_rect(field_box, palette::dark_teal).stop_touches().stop_taps();
  layer.add_text(
      prompt.label, centred(label_box.centre()),
      {.size = prompt.label_size, .align = alignment::centre, .width = label_box.width - 10});

  const bool by_key = prompt.commit == commit_style::submit_key;
  const action apply = [this, &edited, style = prompt.commit] { commit(style, edited); };
  if (!by_key) layer.add_image("ok.png", top_left({127, 30}), 0.3).on_release(apply);

  // The prompt is captured by value, as the caller's may be gone when the user types. The node is
  // captured by reference and has to outlive the editor.
  const auto typed = [this, prompt, &edited](const field_edit& edit) {
    limit_length(edit, prompt.limit);
    // Read after the limit has been applied, so that the font suits what the field now holds. An
    // empty field shows the placeholder, so the old text is measured instead.
    const std::string& text = app_.events.field.text();
    app_.events.field.set_font(font_for(text.empty() ? edited.text() : text, prompt));
  };
  app_.events.field.open({.box = field_area,
                          .type = font_for(edited.text(), prompt),
                          .placeholder = edited.text(),
                          .focused = by_key},
                         {.edited = typed, .submitted = by_key ? apply : action()});
}

/// A long text is set smaller, so that it stays in sight. One that is longer still scrolls.
font textinput::font_for(std::string_view text, const text_prompt& prompt) const {
  constexpr double smallest_size = 14;
  const text_style room{.size = prompt.field_size, .width = field_area.width - 10};
  return {std::max(fit_text(text, room, app_.device.metrics).drawn.type.size, smallest_size)};
}

// The limit counts characters, not bytes. A prompt has to set one, since the default of 0 leaves
// no room for text.
void textinput::limit_length(const field_edit& edit, std::size_t limit) {
  app_.events.field.set_text(std::string(first_characters(edit.text, limit)), edit.cursor);
  if (character_count(edit.text) > limit) {
    app_.tell(concat({"Input text cannot exceed ", std::to_string(limit), " characters"}));
  }
}

void textinput::commit(commit_style style, text_node& edited) {
  if (std::string text = app_.events.field.text(); !text.empty()) {
    if (style == commit_style::ok_button) std::erase(text, '|');
    edited.set_text(text);
  }
  overlay_.reset();
}

}  // namespace kovelta
