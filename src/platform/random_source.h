#pragma once

#include "common/pinned.h"

namespace kovelta {

class random_source : pinned {
 public:
  virtual ~random_source() = default;

  /// A whole number from 1 to `count`, each equally likely. `count` is at least 1.
  virtual int draw(int count) = 0;
};

}  // namespace kovelta
