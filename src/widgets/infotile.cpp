/*
 * Draws rows of figures one below another, each in a group of its own, so that every row uses the
 * same coordinates from its top. Whether a row has an action decides the form of its value tile:
 * pointed and pressable with one, striped like the label tile without.
 */
#include "widgets/infotile.h"

#include "widgets/palette.h"

namespace kovelta {
namespace {

constexpr double row_pitch = 60;
constexpr rect label_tile{10, 0, 152, 52};
constexpr rect value_tile{168, 0, 142, 52};
constexpr double tip_width = 16;

void add_striped_tile(group& row, const rect& tile) {
  row.add_rect(tile, palette::dark_grey);
  row.add_rect({tile.left, tile.top, 4, tile.height}, palette::teal);
}

void add_pointed_tile(group& row, const rect& tile, action open) {
  const rect body{tile.left, tile.top, tile.width - tip_width, tile.height};
  // The tip starts inside the body, so that no seam shows between them.
  row.add_polygon({{body.right() - 1, tile.top},
                   {body.right(), tile.top},
                   {tile.right(), tile.centre().y},
                   {body.right(), tile.bottom()},
                   {body.right() - 1, tile.bottom()}},
                  palette::teal);
  row.add_rect(body, palette::teal).on_release(std::move(open));
}

void add_infotile(group& row, const infotile& tile) {
  const double middle = label_tile.centre().y;
  add_striped_tile(row, label_tile);
  row.add_image(tile.icon, centred({label_tile.left + 26, middle}));
  row.add_text(tile.label, centre_left({label_tile.left + 48, middle}), {.width = 100});

  if (tile.open) {
    add_pointed_tile(row, value_tile, tile.open);
  } else {
    add_striped_tile(row, value_tile);
  }
  // The tile's middle is at 239. A stripe 4 wide leaves 172 to 310 free, whose middle is 241,
  // hence the 2. With a tip the text stands at 235, halfway between the middle of the body, 231,
  // and that of the whole tile.
  const double value_x = value_tile.centre().x + (tile.open ? -tip_width / 4 : 2);
  row.add_text(tile.value, centred({value_x, middle}),
               {.align = alignment::centre, .width = 128, .height = 46});
}

}  // namespace

void add_infotiles(group& view, double top, std::span<const infotile> rows) {
  for (const infotile& tile : rows) {
    add_infotile(view.add_group({0, top}), tile);
    top += row_pitch;
  }
}

}  // namespace kovelta
