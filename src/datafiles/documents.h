#pragma once

#include <optional>
#include <string>

#include "common/pinned.h"

namespace kovelta {

/// The data files, for reading: either as they are saved, or as a running change leaves them.
class documents : pinned {
 public:
  virtual ~documents() = default;

  virtual bool exists(const std::string& name) const = 0;
  virtual std::optional<std::string> read(const std::string& name) const = 0;

  /// A missing file reads as an empty one.
  std::string text(const std::string& name) const { return read(name).value_or(""); }
};

}  // namespace kovelta
