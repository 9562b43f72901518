#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/geometry.h"
#include "platform/resources.h"

namespace kovelta {

/// The size of every exercise picture.
inline constexpr extent picture_size{270, 205};

struct shipped_image {
  std::string resource;
  extent size;  ///< In points, however many pixels it holds.
};

/// Finds the shipped images by name, without decoding any.
class image_library {
 public:
  explicit image_library(const resources& shipped);

  /// The name may come from a data file: it never reaches beyond the shipped images.
  std::optional<shipped_image> find(std::string_view name) const;

 private:
  const resources& shipped_;
  std::map<std::string, extent, std::less<>> interface_sizes_;
};

}  // namespace kovelta
