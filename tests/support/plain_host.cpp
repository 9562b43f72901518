/*
 * Serves assets straight from the directory in KOVELTA_ASSETS and measures text by arithmetic
 * alone, so that sizes do not depend on installed fonts.
 */
#include "support/plain_host.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "common/utf8.h"
#include "datafiles/lines.h"

namespace kovelta {
namespace {

std::filesystem::path asset(const std::string& path) {
  return std::filesystem::path(KOVELTA_ASSETS) / path;
}

}  // namespace

bool source_assets::contains(const std::string& path) const {
  std::error_code ignored;
  // With the error code, a path that cannot be looked up gives false instead of throwing.
  return std::filesystem::is_regular_file(asset(path), ignored);
}

std::optional<std::string> source_assets::read(const std::string& path) const {
  if (!contains(path)) return std::nullopt;
  std::ostringstream content;
  content << std::ifstream(asset(path), std::ios::binary).rdbuf();
  return content.str();
}

// Ten characters at size 20 and stretch 1 are 100 wide. Wrapped at 40 they take 3 lines, so the
// result is 40 wide and 3 * 20 * 1.15 = 69 high. An empty text is still one line high.
extent even_metrics::measure(std::string_view text, font type,
                             std::optional<double> wrap_width) const {
  double widest = 0;
  double lines = 0;
  for (const std::string_view line : lines_of(text)) {
    const double width = static_cast<double>(character_count(line)) * type.size * type.stretch / 2;
    widest = std::max(widest, std::min(width, wrap_width.value_or(width)));
    lines += wrap_width ? std::max(std::ceil(width / *wrap_width), 1.0) : 1;
  }
  return {widest, std::max(lines, 1.0) * type.size * 1.15};
}

}  // namespace kovelta
