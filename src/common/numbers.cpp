/*
 * Writes numbers as text and reads them back without regard to the locale. Reading strips white
 * space and a minus sign, splits the rest at "e", parses the two halves separately and joins them
 * as digits and a power of ten. If either half fails, the whole text is refused. The rounding
 * helpers at the end stand apart from this.
 */
#include "common/numbers.h"

#include <array>
#include <charconv>
#include <cmath>

#include "common/text.h"

namespace kovelta {
namespace {

constexpr int significant_digits = 14;
constexpr double largest_magnitude = 1e14;

/// A number as digits × 10^exponent.
struct decimal {
  double digits = 0;
  // Held as a double so that adding a parsed exponent near the limits of int cannot overflow.
  double exponent = 0;
};

std::optional<decimal> parse_mantissa(std::string_view text) {
  constexpr double exact_limit = 1e15;  // Further digits are beyond a double's precision.
  decimal number;
  bool has_digit = false;
  bool in_fraction = false;
  for (const char character : text) {
    if (character == '.' && !in_fraction) {
      in_fraction = true;
    } else if (!is_digit(character)) {
      return std::nullopt;
    } else {
      has_digit = true;
      // "62.5" is gathered as 625 with exponent -1. Once the limit is reached, further digits are
      // dropped, but those before the point still raise the exponent to keep the magnitude.
      const bool kept = number.digits < exact_limit;
      if (kept) number.digits = number.digits * 10 + (character - '0');
      if (kept && in_fraction) --number.exponent;
      if (!kept && !in_fraction) ++number.exponent;
    }
  }
  return has_digit ? std::optional(number) : std::nullopt;
}

std::optional<int> parse_exponent(std::string_view text) {
  // from_chars accepts a minus sign but no plus, so the plus is removed first. It reports an error
  // for empty text, which makes "5e" fail.
  if (text.starts_with('+')) text.remove_prefix(1);
  int exponent = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, exponent);
  return error == std::errc() && stop == end ? std::optional(exponent) : std::nullopt;
}

double value_of(decimal number) {
  if (number.exponent == 0) return number.digits;
  // Dividing by an exact power of ten rounds correctly; multiplying by its inverse does not.
  const double power = std::pow(10.0, std::abs(number.exponent));
  return number.exponent < 0 ? number.digits / power : number.digits * power;
}

}  // namespace

std::string number_text(double value) {
  if (value == 0) return "0";  // Never "-0".
  std::array<char, 32> buffer{};
  // The longest result, with a sign, 14 digits, a point and a three-digit exponent, takes 21
  // characters, so the buffer has room to spare.
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                     std::chars_format::general, significant_digits);
  return {buffer.data(), written.ptr};
}

std::optional<double> parse_number(std::string_view text) {
  text = trimmed(text);
  const bool negative = text.starts_with('-');
  if (negative) text.remove_prefix(1);

  const std::size_t exponent_mark = text.find('e');
  // Without an "e" the mark is npos, and substr then takes the whole text.
  auto number = parse_mantissa(text.substr(0, exponent_mark));
  const auto exponent =
      exponent_mark == std::string_view::npos ? 0 : parse_exponent(text.substr(exponent_mark + 1));
  if (!number || !exponent) return std::nullopt;
  number->exponent += *exponent;

  const double value = value_of(*number);
  // A huge exponent gives infinity, and "0e999" gives zero times infinity, which is not a number;
  // both are refused. The sign is already off, so one comparison limits both directions.
  if (!std::isfinite(value) || value >= largest_magnitude) return std::nullopt;
  return negative ? -value : value;
}

std::optional<written_number> parse_written_number(std::string_view text) {
  const auto value = parse_number(text);
  if (!value) return std::nullopt;
  return written_number{*value, std::string(trimmed(text))};
}

double round_half_up(double value) {
  // Halves go towards positive infinity for negative values too: 2.5 gives 3 and -2.5 gives -2.
  return std::floor(value + 0.5);
}

double roundtotenth(double value) {
  constexpr double division_error = 1e-9;  // Can leave an exact half just below itself.
  return round_half_up(value * 10 + division_error) / 10;
}

}  // namespace kovelta
