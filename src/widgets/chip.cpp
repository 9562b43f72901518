/*
 * Fits a box around a text's measured width, and raises the text because the box is added after
 * it.
 */
#include "widgets/chip.h"

namespace kovelta {

rect chip_box(const text_node& text) {
  const rect box = text.box();
  return centred(box.centre()).box_of({text.text_width() + 2 * chip_margin, box.height + 2});
}

shape_node& add_chip(group& view, text_node& text, rgba fill) {
  shape_node& chip = view.add_rect(chip_box(text), fill);
  text.to_front();
  return chip;
}

}  // namespace kovelta
