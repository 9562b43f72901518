/*
 * Builds a fixed page from top to bottom: title, two paragraphs, a ruled heading over two boxes of
 * repetition ranges, and a closing paragraph. Each position is a plain number, so a longer text
 * does not push down what follows it.
 */
#include "generator/result_page.h"

#include "widgets/frame.h"
#include "widgets/palette.h"

namespace kovelta {
namespace {

constexpr double margin = 15;
constexpr double page_width = content_area.width - 2 * margin;

void add_paragraph(group& view, double top, double height, std::string_view text) {
  view.add_text(text, top_left({margin, top}),
                {.size = 14, .align = alignment::centre, .width = page_width, .height = height});
}

void add_repetitions_box(group& view, double left, std::string_view range, std::string_view aim) {
  const rect box{left, 266, 141, 84};
  // The strip covers the lowest 28 of the box: the box ends at 266 + 84 = 350, so the strip starts
  // at 322 and the range above it is centred at 294.
  const rect strip{box.left, box.bottom() - 28, box.width, 28};
  view.add_rect(box, palette::dark_teal);
  view.add_rect(strip, palette::teal);
  view.add_text(range, centred({box.centre().x, (box.top + strip.top) / 2}), {.size = 25});
  view.add_text(aim, centred(strip.centre()), {.size = 14});
}

}  // namespace

void add_result_page(group& view) {
  view.add_rect(backdrop, black);
  add_headerbar(view);
  add_title(view, "PLAN CREATED", 25);

  // Its first words speak of the choices just made on the generator's form.
  add_paragraph(view, 72, 88,
                "Your routines generated are based on the specifications you supplied us with "
                "earlier. Each routine symbolises one training session and contains exercises "
                "appropriate for your needs.");
  // The paragraph above ends at 72 + 88 = 160, which leaves a gap of 8.
  add_paragraph(view, 168, 50,
                "For physical change to occur exercise should be performed at least 3 times per "
                "week.");

  view.add_text("Repetitions", centred({centre_x, 239}), {.size = 20});
  view.add_line({{margin, 256}, {margin + page_width, 256}}, {1, palette::teal});
  add_repetitions_box(view, margin, "3-8 x", "Strength");
  // The first box ends at 15 + 141 = 156, so this one also stands 8 away.
  add_repetitions_box(view, 164, "8-12 x", "Endurance/Strength");

  add_paragraph(view, 366, 46,
                "Choose your weights accordingly. Exercises should be changed every 4-8 weeks.");
}

}  // namespace kovelta
