#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kovelta {

constexpr bool is_digit(char character) {
  return character >= '0' && character <= '9';
}

constexpr bool is_space(char character) {
  return character == ' ' || (character >= '\t' && character <= '\r');
}

constexpr std::string_view trimmed(std::string_view text) {
  while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
  while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
  return text;
}

std::string without_spaces(std::string_view text);

/// Only the letters a to z change case; every other character stays.
std::string upper_case(std::string_view text);
std::string lower_case(std::string_view text);
bool equal_ignoring_case(std::string_view left, std::string_view right);

/// The non-empty pieces between separators, as views into `text`: "a||b|" has two.
std::vector<std::string_view> split(std::string_view text, char separator);

/// The same into a vector that a caller with many texts to split uses again and again.
void split(std::string_view text, char separator, std::vector<std::string_view>& pieces);

std::string join(std::span<const std::string> pieces, std::string_view separator);

/// The pieces one after another; unlike operator+ it takes views.
std::string concat(std::initializer_list<std::string_view> pieces);

}  // namespace kovelta
