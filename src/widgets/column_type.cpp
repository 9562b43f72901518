/*
 * Measures each text at full size with a ruler node that is removed again, and fits one font to
 * the widest, so that the texts stay alike.
 */
#include "widgets/column_type.h"

#include <algorithm>

#include "platform/text_fitting.h"

namespace kovelta {

font column_type(group& view, std::span<const std::string> texts, double room, double size,
                 double smallest) {
  double widest = 0;
  text_node& ruler = view.add_text("", {}, {.size = size});
  for (const std::string& text : texts)
    widest = std::max(widest, ruler.set_text(text).text_width());
  ruler.remove();
  return condensed_to_fit(widest, room, size, smallest);
}

}  // namespace kovelta
