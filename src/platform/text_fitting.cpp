/*
 * Finds a type in which a text fits its room. Text with a box is shrunk step by step and, if it is
 * still too large at the smallest size, cut short; a column of texts is condensed first and shrunk
 * after.
 */
#include "platform/text_fitting.h"

#include <algorithm>

#include "common/text.h"
#include "common/utf8.h"

namespace kovelta {
namespace {

constexpr double smallest_size = 9;
constexpr double shrink_step = 0.94;
constexpr std::size_t most_characters = 400;  // A damaged file can hold a name of any length.

/// The room that a style with a width gives a text.
class room {
 public:
  room(const text_style& style, const text_metrics& metrics)
      : width_(style.width.value_or(0)), height_(style.height), metrics_(metrics) {}

  extent measure(std::string_view text, font type) const {
    return metrics_.measure(text, type, height_ ? std::optional(width_) : std::nullopt);
  }

  bool holds(std::string_view text, font type) const {
    const extent needed = measure(text, type);
    // With a height the text wraps, so only its height is checked; without one it must fit the
    // width on its lines as they are.
    return height_ ? needed.height <= *height_ : needed.width <= width_;
  }

  // Wrapping would split a word wider than the room and still pass the height check, so this asks
  // for a smaller size instead.
  bool breaks_a_word(std::string_view text, font type) const {
    if (!height_) return false;
    const auto words = split(text, ' ');
    if (words.empty()) return false;
    const std::string_view longest = std::ranges::max(words, {}, &std::string_view::size);
    return metrics_.measure(longest, type, std::nullopt).width > width_;
  }

  std::string cut_to_fit(std::string_view text, font type) const {
    const auto cut = [text](std::size_t count) {
      return concat({first_characters(text, count), "…"});
    };
    std::size_t fitting = 0;
    // Halves the gap between a count taken to fit and one known not to. If 5 of 8 characters fit,
    // it tries 4, 6 and 5. When nothing fits, the ellipsis is returned alone.
    for (std::size_t too_long = character_count(text); too_long - fitting > 1;) {
      const std::size_t middle = (fitting + too_long) / 2;
      (holds(cut(middle), type) ? fitting : too_long) = middle;
    }
    return cut(fitting);
  }

 private:
  double width_;
  std::optional<double> height_;
  const text_metrics& metrics_;
};

}  // namespace

font condensed_to_fit(double widest, double room, double size, double smallest) {
  constexpr double narrowest = 0.6;  // Condensed past it only where `smallest` is still too wide.
  const double share = widest > room ? room / widest : 1.0;
  if (share >= narrowest) return {size, typeface::shipped, share};
  // For a width of 300 in a room of 150 at size 20, the share is 0.5 and the size becomes 16.7,
  // condensed to 0.6. With a smallest size of 18 it stays at 18, condensed to 0.56.
  const double smaller = std::max(size * share / narrowest, smallest);
  return {smaller, typeface::shipped, share * size / smaller};
}

fitted_text fit_text(std::string_view text, const text_style& style, const text_metrics& metrics) {
  text = first_characters(text, most_characters);
  font type{style.size, style.face, style.stretch};
  if (!style.width) {
    return {{std::string(text), type, style.colour, style.align},
            metrics.measure(text, type, std::nullopt)};
  }

  const room space(style, metrics);
  // A style that starts at or below the smallest size is never shrunk, only cut.
  while (type.size > smallest_size &&
         (!space.holds(text, type) || space.breaks_a_word(text, type))) {
    type.size = std::max(type.size * shrink_step, smallest_size);
  }
  std::string shown = space.holds(text, type) ? std::string(text) : space.cut_to_fit(text, type);
  // The box keeps the full width of the style, however narrow the text.
  const extent size{*style.width, space.measure(shown, type).height};
  return {{std::move(shown), type, style.colour, style.align, style.height.has_value()}, size};
}

}  // namespace kovelta
