#pragma once

#include <utility>

#include "widgets/sectionlist.h"

namespace kovelta {

/// The scrolling sections that fill either editor between its title band and its bottom bar.
struct editor_list {
  static constexpr double top = 70;
  static constexpr double bottom = 380;
  static constexpr scroll_range range{
      .moves_from = 5, .lowest = -30, .per_row = sectionlist::slot_height};

  editor_list(group& view, sectionlist::section_action fill)
      : scrolling(view, top, bottom, range), sections(scrolling, top, std::move(fill)) {}

  scrolllistener scrolling;
  sectionlist sections;
};

}  // namespace kovelta
