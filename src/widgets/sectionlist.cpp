/*
 * Stacks sections whose headers stay in view while their rows come and go. Opening a section
 * empties it and calls a fill function, which asks for slots one at a time. Each change in the
 * number of sections or slots ends in lay_out(), which moves the sections below and tells the
 * scroller the new row count, so positions and scroll bounds keep in step.
 */
#include "widgets/sectionlist.h"

#include "widgets/palette.h"
#include "widgets/pictures.h"

namespace kovelta {
namespace {

constexpr rect row_box = sectionlist::row_box;
constexpr double row_middle = row_box.centre().y;
constexpr std::string_view closed_arrow = "allanool.png";
constexpr std::string_view open_arrow = "ulesnool.png";

}  // namespace

sectionlist::sectionlist(scrolllistener& scrolling, double top, section_action fill)
    : scrolling_(scrolling),
      layer_(scrolling.list().add_group({0, top})),
      fill_(std::move(fill)),
      header_tapped_([this](std::size_t section) { togglegroup(section); }),
      header_fill_(palette::teal) {}

void sectionlist::add_section(std::string_view title) {
  group& layer = layer_.add_group();
  shape_node& header = layer.add_rect(row_box, header_fill_);
  // The index is taken before the entry is appended, so it is the new section's own. The handler
  // looks up header_tapped_ at each tap, so a later on_header_tap() reaches this header too.
  header.on_tap([this, section = size()] { header_tapped_(section); });
  layer.add_text(title, centre_left({row_box.left + 12, row_middle}), {.size = 35, .width = 226});
  image_node& arrow = layer.add_image(closed_arrow, centred(row_end), 0.2);
  sections_.push_back({layer, header, arrow, layer.add_group()});
  lay_out();
}

void sectionlist::clear() {
  layer_.clear();
  sections_.clear();
  lay_out();
}

void sectionlist::open(std::size_t section, const section_action& fill) {
  // Clears old rows and slots, so that filling starts at the first slot. An index out of range
  // throws here, before anything is drawn.
  close(section);
  fill(section);
  sections_[section].open = true;
  sections_[section].arrow.set_image(open_arrow);
}

void sectionlist::close(std::size_t section) {
  entry& closed = sections_.at(section);
  closed.open = false;
  closed.arrow.set_image(closed_arrow);
  closed.rows.clear();
  closed.slots = 0;
  lay_out();
}

void sectionlist::togglegroup(std::size_t section) {
  is_open(section) ? close(section) : open(section);
}

group& sectionlist::add_slot(std::size_t section) {
  entry& grown = sections_.at(section);
  // Counted up first, because the header takes the place at 0: the first slot stands at 70, the
  // second at 140.
  group& slot = grown.rows.add_group({0, ++grown.slots * slot_height});
  lay_out();
  return slot;
}

void sectionlist::set_header_fill(rgba fill) {
  header_fill_ = fill;
  for (const entry& section : sections_) section.header.set_fill(fill);
}

// Counts slots, not open flags, as a section is still marked closed while it is being filled. If
// the first of two sections has 2 slots, the second stands at 210 and the total is 4.
void sectionlist::lay_out() {
  int slots = 0;
  for (const entry& section : sections_) {
    section.layer.set_y(slots * slot_height);
    slots += 1 + section.slots;
  }
  scrolling_.set_row_count(slots);
}

shape_node& add_exercise_row(group& slot, const catalogueline& exercise, double name_width,
                             name_lines lines) {
  shape_node& box = slot.add_rect(row_box, white);
  box.set_opacity(0.2);
  // The name starts from the box the picture really takes, so it follows the thumbnail's width.
  const rect picture =
      add_thumbnail(slot, exercise, centre_left({row_box.left, row_middle}), 0.275).box();
  slot.add_text(exercise.name, centre_left({picture.right() + 5, row_middle}),
                {.width = name_width,
                 .height = lines == name_lines::two ? std::optional(35.0) : std::nullopt});
  return box;
}

}  // namespace kovelta
