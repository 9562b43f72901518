/*
 * Declares a popup that holds no overlay until open() fills it, and drops the overlay again when
 * it closes.
 */
#pragma once

#include <array>
#include <optional>

#include "widgets/overlay.h"

namespace kovelta {

/// A modal choice between two rows.
class choice_popup : pinned {
 public:
  struct row {
    std::string_view text;
    action chosen;
  };

  // Both are kept by reference, so they must outlive the popup.
  choice_popup(context& app, group& view) : app_(app), view_(view) {}

  void open(std::string_view title, const std::array<row, 2>& rows);

 private:
  context& app_;
  group& view_;
  std::optional<overlay> overlay_;
};

}  // namespace kovelta
