/*
 * Helpers for cutting, comparing and building text. Letters change case by their character codes
 * alone, so no locale plays a part and the bytes of multi-byte UTF-8 characters pass through
 * untouched.
 */
#include "common/text.h"

#include <algorithm>

namespace kovelta {
namespace {

char to_upper(char character) {
  return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A')
                                              : character;
}

char to_lower(char character) {
  return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a')
                                              : character;
}

}  // namespace

std::string without_spaces(std::string_view text) {
  std::string result(text);
  std::erase_if(result, is_space);
  return result;
}

std::string upper_case(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), to_upper);
  return result;
}

std::string lower_case(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), to_lower);
  return result;
}

bool equal_ignoring_case(std::string_view left, std::string_view right) {
  return std::ranges::equal(left, right, {}, to_lower, to_lower);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  split(text, separator, pieces);
  return pieces;
}

void split(std::string_view text, char separator, std::vector<std::string_view>& pieces) {
  pieces.clear();
  for (std::size_t start = 0; start < text.size();) {
    // Without a further separator find gives npos, which min turns into the size, so the last
    // piece ends with the text.
    const std::size_t end = std::min(text.find(separator, start), text.size());
    // In "a||b|" the second search starts and ends at 2, which gives no piece; "b" follows from 3
    // to 4, and start 5 ends the loop.
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::string join(std::span<const std::string> pieces, std::string_view separator) {
  std::string result;
  for (const std::string& piece : pieces) {
    // Compared by address, so that a later piece with the same text as the first still gets its
    // separator.
    if (&piece != pieces.data()) result += separator;
    result += piece;
  }
  return result;
}

std::string concat(std::initializer_list<std::string_view> pieces) {
  std::string result;
  for (const std::string_view piece : pieces) result += piece;
  return result;
}

}  // namespace kovelta
