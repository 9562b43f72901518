#pragma once

#include <optional>
#include <string>

#include "common/pinned.h"

namespace kovelta {

/// The read-only files shipped with the app, by their path below assets/.
class resources : pinned {
 public:
  virtual ~resources() = default;

  virtual bool contains(const std::string& path) const = 0;
  virtual std::optional<std::string> read(const std::string& path) const = 0;
};

}  // namespace kovelta
