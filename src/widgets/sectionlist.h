#pragma once

#include <functional>
#include <vector>

#include "datafiles/exercise.h"
#include "widgets/scrolllistener.h"

namespace kovelta {

/// Collapsible sections in a scrolling list, whose row count it keeps: one for each header and for
/// each slot beneath an open one. Sections are known by their index.
class sectionlist : pinned {
 public:
  using section_action = std::function<void(std::size_t section)>;

  static constexpr double slot_height = 70;
  /// What a header or a row takes of its slot.
  static constexpr rect row_box{20, 0, 280, 55};
  /// Where a header has its arrow, and a row may have a mark.
  static constexpr point row_end{row_box.right() - 22, row_box.centre().y};

  /// `fill` draws the rows of a section that opens, each into an add_slot(). It reads what it needs
  /// before its first slot, so that when a file cannot be read the section stays closed.
  sectionlist(scrolllistener& scrolling, double top, section_action fill);

  /// A closed one, at the end.
  void add_section(std::string_view title);
  void clear();
  std::size_t size() const { return sections_.size(); }

  bool is_open(std::size_t section) const { return sections_.at(section).open; }
  /// Draws an open section's rows afresh.
  void open(std::size_t section) { open(section, fill_); }
  /// The same with rows that `fill` draws in place of the usual ones.
  void open(std::size_t section, const section_action& fill);
  void close(std::size_t section);
  /// Opens a closed section and closes an open one.
  void togglegroup(std::size_t section);

  /// The next slot of an open section: a layer whose y 0 is the slot's top.
  group& add_slot(std::size_t section);

  /// Replaces what a tap on a header does, which is togglegroup().
  void on_header_tap(section_action tapped) { header_tapped_ = std::move(tapped); }
  /// Also of the headers added later.
  void set_header_fill(rgba fill);

 private:
  struct entry {
    group& layer;
    shape_node& header;
    image_node& arrow;
    group& rows;
    int slots = 0;
    bool open = false;
  };

  void lay_out();

  scrolllistener& scrolling_;
  group& layer_;
  section_action fill_;
  section_action header_tapped_;
  rgba header_fill_;
  std::vector<entry> sections_;
};

enum class name_lines { one, two };

/// The usual row of a section: an exercise's thumbnail and name. Gives its box, to listen to.
shape_node& add_exercise_row(group& slot, const catalogueline& exercise, double name_width,
                             name_lines lines = name_lines::two);

}  // namespace kovelta
