/*
 * Cuts a text into lines and puts it back together. The functions that change a text go through
 * edit_lines(), which walks the pieces from lines_of() and ends each line it keeps, so an edit
 * also ends a last line that had no end.
 */
#include "datafiles/lines.h"

#include <algorithm>

#include "common/utf8.h"

namespace kovelta {

// "a\n\nb" and "a\n\nb\n" both give "a", "" and "b"; an empty text gives no line. The views point
// into `text`, which must outlive them.
std::vector<std::string_view> lines_of(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

std::optional<std::string_view> line_at(std::string_view text, std::size_t number) {
  const auto lines = lines_of(text);
  if (number > lines.size() || !is_clean_text(lines[number - 1])) return std::nullopt;
  return lines[number - 1];
}

std::string edit_lines(std::string_view text, const line_edit& edit) {
  std::string edited;
  edited.reserve(text.size());
  for (const std::string_view line : lines_of(text)) {
    if (const auto kept = edit(line)) edited.append(*kept).push_back('\n');
  }
  return edited;
}

std::string with_line(std::string_view text, std::size_t number, std::string_view replacement) {
  std::size_t current = 0;
  return edit_lines(text, [&](std::string_view line) {
    return std::string(++current == number ? replacement : line);
  });
}

std::string without_lines_named(std::string_view text, std::string_view name) {
  return edit_lines(text, [name](std::string_view line) -> std::optional<std::string> {
    const auto fields = fields_of(line);
    if (fields.empty() || fields.front() == name) return std::nullopt;
    return std::string(line);
  });
}

}  // namespace kovelta
