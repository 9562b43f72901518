#include "widgets/textinput.h"

#include "common/text.h"
#include "common/utf8.h"
#include "widgets/palette.h"

namespace kovelta {
namespace {

constexpr rect label_box{35, 120, 250, 40};
constexpr rect field_box{35, 160, 250, 80};

}  // namespace

void textinput::open(const text_prompt& prompt, text_node& edited) {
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

  app_.events.field.open({.box = field_box.grown_by(-5),
                          .type = {prompt.field_size},
                          .placeholder = edited.text(),
                          .focused = by_key},
                         {.edited = [this, limit = prompt.limit](
                                        const field_edit& edit) { limit_length(edit, limit); },
                          .submitted = by_key ? apply : action()});
}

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
