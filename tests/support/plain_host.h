#pragma once

#include "platform/device.h"
#include "platform/resources.h"
#include "platform/text_metrics.h"

// What tests use in place of the Qt host.

namespace kovelta {

/// The real assets, read from the source tree.
class source_assets final : public resources {
 public:
  bool contains(const std::string& path) const override;
  std::optional<std::string> read(const std::string& path) const override;
};

/// Every character is half as wide as its font is large, and lines break anywhere.
class even_metrics final : public text_metrics {
 public:
  extent measure(std::string_view text, font type, std::optional<double> wrap_width) const override;
};

class silent_console final : public line_sink {
 public:
  void print(std::string_view /*line*/) override {}
};

}  // namespace kovelta
