#include "widgets/chip.h"

namespace kovelta {

shape_node& add_chip(group& view, text_node& text, rgba fill) {
  const rect box = text.box();
  shape_node& chip = view.add_rect(
      centred(box.centre()).box_of({text.text_width() + 2 * chip_margin, box.height + 2}), fill);
  text.to_front();
  return chip;
}

}  // namespace kovelta
