#pragma once

#include <optional>
#include <string_view>

#include "common/pinned.h"
#include "platform/figures.h"

namespace kovelta {

class text_metrics : pinned {
 public:
  virtual ~text_metrics() = default;

  /// The widest line and the height of all lines, the same on every display. Lines break at "\n"
  /// and, given a `wrap_width`, between words, or within a word that is wider than that. An empty
  /// text is one line high.
  virtual extent measure(std::string_view text, font type,
                         std::optional<double> wrap_width) const = 0;
};

}  // namespace kovelta
