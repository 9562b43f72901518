#pragma once

#include "platform/resources.h"

namespace kovelta {

/// Everything under assets/, as it was compiled into the program.
class compiled_resources final : public resources {
 public:
  bool contains(const std::string& path) const override;
  std::optional<std::string> read(const std::string& path) const override;
};

}  // namespace kovelta
