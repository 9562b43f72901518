/*
 * Opens an overlay with a table of records, one row each, with the earlier best beside the new
 * one. All values are first written out and measured together, and the type found for them is then
 * handed to each row, so it has to be settled before the first row is drawn. The overlay lives in
 * an optional, and emptying that is what closes the list.
 */
#include "widgets/recordsoverlay.h"

#include "common/numbers.h"
#include "common/text.h"
#include "widgets/column_type.h"
#include "widgets/frame.h"

namespace kovelta {
namespace {

constexpr double name_x = 20;
constexpr double previous_x = 180;
constexpr double new_x = 260;
constexpr double rules_end = 300;
// Both columns of values take the room that the last has up to the rules' end, in one type
// condensed as far as the widest value needs, so that they are set alike in either column.
constexpr double value_width = rules_end - new_x;
constexpr double value_size = 15;
constexpr double headings_y = 117;
constexpr double table_top = 140;
constexpr double row_height = 40;

void add_rule(group& layer, double y, double width) {
  layer.add_line({{name_x, y}, {rules_end, y}}, {.width = width});
}

std::string with_unit(double value, const personal_record& record, unit_system units) {
  return concat({number_text(value), " ", first_value_unit(record.type, units)});
}

// Gathers the texts of both columns, since one long value in either must narrow the type of all.
// They are made by with_unit(), as in add_row(), so what is measured is what gets drawn.
font value_type(group& layer, std::span<const personal_record> records, unit_system units) {
  std::vector<std::string> values;
  for (const personal_record& record : records) {
    values.push_back(with_unit(record.previous_best, record, units));
    values.push_back(with_unit(record.new_best, record, units));
  }
  return column_type(layer, values, value_width, value_size);
}

void add_row(group& layer, double top, const personal_record& record, unit_system units,
             font type) {
  const double middle = top + row_height / 2;
  // The name ends at 176, which keeps it 4 clear of the previous column at 180.
  layer.add_text(record.name, centre_left({name_x, middle}), {.width = 156, .height = 36});
  const text_style value{.size = type.size, .width = value_width, .stretch = type.stretch};
  layer.add_text(with_unit(record.previous_best, record, units), centre_left({previous_x, middle}),
                 value);
  layer.add_text(with_unit(record.new_best, record, units), centre_left({new_x, middle}), value);
  add_rule(layer, top + row_height, 1);
}

}  // namespace

void recordsoverlay::recordsfunction(std::span<const personal_record> records, unit_system units) {
  // Returns before the overlay is touched, so a list that is already open stays.
  if (records.empty()) return;
  // An overlay still open is destroyed before its successor is built, so the back key ends up
  // disabled as it should for the new one.
  group& layer = overlay_.emplace(app_, view_, black).layer();
  add_headerbar(layer);
  add_title(layer, "Records");
  layer.add_image("suurnoolvasak.png", centred({26, 27}), 0.2).on_release([this] {
    closerecordsfunction();
  });

  layer.add_text("Exercise name", top_left({25, headings_y}), {});
  layer.add_text(previous_heading_, top_left({previous_x, headings_y}), {});
  layer.add_text("New", top_left({new_x, headings_y}), {});
  add_rule(layer, table_top, 2);

  const font type = value_type(layer, records, units);
  double top = table_top;
  for (const personal_record& record : records) {
    add_row(layer, top, record, units, type);
    top += row_height;
  }
}

}  // namespace kovelta
