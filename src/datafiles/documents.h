#pragma once

#include "platform/file_reader.h"

namespace kovelta {

/// The data files, for reading: either as they are saved, or as a running change leaves them.
class documents : public file_reader {
 public:
  /// A missing file reads as an empty one.
  std::string text(const std::string& name) const { return read(name).value_or(""); }
};

}  // namespace kovelta
