#pragma once

#include <string>
#include <string_view>

namespace kovelta {

/// The number of characters (code points) in UTF-8 text.
std::size_t character_count(std::string_view text);

/// The first `count` characters, or the whole text when it is shorter.
std::string_view first_characters(std::string_view text, std::size_t count);

/// Whether the text is well-formed UTF-8 without control characters other than white space.
bool is_clean_text(std::string_view text);

/// The text without line breaks, other control characters and bytes that are not UTF-8.
std::string printable_line(std::string_view text);

}  // namespace kovelta
