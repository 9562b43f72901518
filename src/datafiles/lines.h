#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "common/text.h"

// The rules that all data files share. A line that breaks its file's layout is passed over by
// readers and kept by rewrites.

namespace kovelta {

using line_fields = std::span<const std::string_view>;

/// Without their line ends. The last one need not have any.
std::vector<std::string_view> lines_of(std::string_view text);

/// Line `number`, counted from 1; nothing when it is missing or holds stray bytes.
std::optional<std::string_view> line_at(std::string_view text, std::size_t number);

/// The non-empty pieces between vertical bars.
inline std::vector<std::string_view> fields_of(std::string_view line) {
  return split(line, '|');
}

/// What `parse` makes of each line, leaving out those of which it makes nothing.
template <class Parser>
auto parse_lines(std::string_view text, Parser parse) {
  std::vector<typename std::invoke_result_t<Parser, std::string_view>::value_type> records;
  for (const std::string_view line : lines_of(text)) {
    if (auto record = parse(line)) records.push_back(*std::move(record));
  }
  return records;
}

/// Gives a line's next text, or nothing to remove the line.
using line_edit = std::function<std::optional<std::string>(std::string_view line)>;

/// The text with each line edited in turn, and every line ended.
std::string edit_lines(std::string_view text, const line_edit& edit);

/// The same for line `number` alone. A shorter text gets no such line.
std::string with_line(std::string_view text, std::size_t number, std::string_view replacement);

/// The text without the lines whose first field is `name`, and without those that have no field.
std::string without_lines_named(std::string_view text, std::string_view name);

}  // namespace kovelta
