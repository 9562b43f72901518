/*
 * Counts, cuts, checks and filters UTF-8 text. Counting and cutting look only for bytes that are
 * not continuations, and so expect well-formed text. Checking and filtering decode one character
 * at a time, which also finds malformed bytes.
 */
#include "common/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

#include "common/text.h"

namespace kovelta {
namespace {

bool is_continuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

/// Takes one character off the front of non-empty text; of a malformed one, only its first byte.
std::optional<char32_t> take_character(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC0 || lead >= 0xF8) return std::nullopt;

  // The lead byte tells how many bytes follow, and the mask keeps its payload bits: 0xE2 has two
  // followers, and 0x3F >> 2 leaves its low four bits.
  const std::size_t following = 1U + (lead >= 0xE0 ? 1U : 0U) + (lead >= 0xF0 ? 1U : 0U);
  if (text.size() < following) return std::nullopt;
  char32_t character = lead & (0x3FU >> following);
  for (const char byte : text.substr(0, following)) {
    // Only the lead byte is gone by now, so the caller goes on with the byte right after it.
    if (!is_continuation(byte)) return std::nullopt;
    character = character << 6U | (static_cast<unsigned char>(byte) & 0x3FU);
  }

  constexpr std::array<char32_t, 3> shortest_form{0x80, 0x800, 0x10000};
  const bool is_surrogate = character >= 0xD800 && character <= 0xDFFF;
  // Refuses characters written longer than needed: C0 80 decodes to 0, which is below 0x80 and
  // belongs in one byte.
  if (character < shortest_form[following - 1] || is_surrogate || character > 0x10FFFF) {
    return std::nullopt;
  }
  text.remove_prefix(following);
  return character;
}

bool is_printable(char32_t character) {
  constexpr char32_t line_separator = 0x2028;
  constexpr char32_t paragraph_separator = 0x2029;
  const bool is_control = character < 0x20 || (character >= 0x7F && character < 0xA0);
  return !is_control && character != line_separator && character != paragraph_separator;
}

/// Skips printable ASCII eight bytes at a time: years of history pass through here.
void skip_plain_ascii(std::string_view& text) {
  constexpr std::uint64_t each_byte = 0x0101010101010101;
  for (std::uint64_t word = 0; text.size() >= sizeof word; text.remove_prefix(sizeof word)) {
    std::memcpy(&word, text.data(), sizeof word);
    const std::uint64_t below_space = word - 0x20 * each_byte;
    const std::uint64_t above_tilde = word + each_byte;
    // A high bit marks a byte that is not printable ASCII: 0x80 and above have it already, a tab
    // gets it from 0x09 - 0x20, and 0x7F from adding 1. Borrows and carries into a neighbour arise
    // only from a byte that stops the loop anyway.
    if (((word | below_space | above_tilde) & (0x80 * each_byte)) != 0) return;
  }
}

}  // namespace

std::size_t character_count(std::string_view text) {
  return text.size() - std::ranges::count_if(text, is_continuation);
}

std::string_view first_characters(std::string_view text, std::size_t count) {
  for (std::size_t end = 0; end < text.size(); ++end) {
    // The count drops only where a character starts, so the cut falls before the first unwanted
    // one and never inside a character.
    if (!is_continuation(text[end]) && count-- == 0) return text.substr(0, end);
  }
  return text;
}

bool is_clean_text(std::string_view text) {
  for (skip_plain_ascii(text); !text.empty(); skip_plain_ascii(text)) {
    // Looked up before the character is taken off, because is_printable refuses tabs and line
    // breaks, which are allowed here.
    const bool space = is_space(text.front());
    const auto character = take_character(text);
    if (!character || !(space || is_printable(*character))) return false;
  }
  return true;
}

std::string printable_line(std::string_view text) {
  std::string line;
  while (!text.empty()) {
    const std::string_view before = text;
    const auto character = take_character(text);
    // Of C3 41 only the broken lead byte is dropped; the letter after it is decoded anew and
    // stays.
    if (character && is_printable(*character))
      line += before.substr(0, before.size() - text.size());
  }
  return line;
}

}  // namespace kovelta
