/*
 * Shows a titled panel with two rows on top of an overlay. Releasing a row runs its action and
 * then closes the popup, while releasing the dimmed area closes it with no choice made.
 */
#include "shell/choice_popup.h"

#include "widgets/palette.h"

namespace kovelta {
namespace {

constexpr rect panel{50, 155, 220, 162};
constexpr double title_height = 46;
constexpr rect first_row{panel.left + 4, panel.top + title_height, panel.width - 8, 56};
constexpr rgba row_grey{72, 78, 80};

}  // namespace

void choice_popup::open(std::string_view title, const std::array<row, 2>& rows) {
  const overlay& modal = overlay_.emplace(app_, view_, palette::near_black);
  modal.dim().on_release([this] { overlay_.reset(); });

  group& layer = modal.layer();
  // Keeps a touch on the panel from reaching the dimmed area below, which would close the popup.
  layer.add_rect(panel, palette::teal).stop_touches();
  layer.add_text(title, centred({panel.centre().x, panel.top + title_height / 2}), {.size = 22});

  rect box = first_row;
  for (const row& choice : rows) {
    // The action is copied, because rows is only borrowed for the length of this call.
    layer.add_rect(box, row_grey).on_release([this, chosen = choice.chosen] {
      chosen();
      overlay_.reset();
    });
    layer.add_text(choice.text, centred(box.centre()), {.size = 20});
    // The rows run from 201 to 257 and from 257 to 313, inside a panel that ends at 317.
    box.top += box.height;
  }
  layer.add_line({{first_row.left, first_row.bottom()}, {first_row.right(), first_row.bottom()}},
                 {.width = 1});
}

}  // namespace kovelta
