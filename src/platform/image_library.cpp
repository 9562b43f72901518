/*
 * Turns an image name into a resource path and a size in points. The constructor reads the listed
 * interface images once, and find() tries that list before it looks for an exercise picture.
 */
#include "platform/image_library.h"

#include <algorithm>

#include "common/numbers.h"
#include "common/text.h"

namespace kovelta {
namespace {

// Allows no slash, so a name cannot lead into another directory.
bool is_picture_name(std::string_view name) {
  return name.ends_with(".svg") && std::ranges::all_of(name, [](char character) {
           return (character >= 'a' && character <= 'z') || is_digit(character) ||
                  character == '-' || character == '.';
         });
}

}  // namespace

image_library::image_library(const resources& shipped) : shipped_(shipped) {
  const std::string listing = shipped.read("images.txt").value_or("");
  for (const std::string_view line : split(listing, '\n')) {
    const auto fields = split(line, '|');
    // A number that does not parse counts as 0, and the first of two lines with the same name
    // wins.
    interface_sizes_.emplace(fields.at(0), extent{parse_number(fields.at(1)).value_or(0),
                                                  parse_number(fields.at(2)).value_or(0)});
  }
}

std::optional<shipped_image> image_library::find(std::string_view name) const {
  if (const auto listed = interface_sizes_.find(name); listed != interface_sizes_.end()) {
    return shipped_image{concat({"images/", name}), listed->second};
  }
  std::string picture = concat({"exercises/", name});
  if (!is_picture_name(name) || !shipped_.contains(picture)) return std::nullopt;
  return shipped_image{std::move(picture), picture_size};
}

}  // namespace kovelta
