#pragma once

#include <optional>
#include <string>

#include "support/memory_disk.h"

namespace kovelta {

/// Names the first file that is no data file or breaks its layout, with the line that does. The
/// layouts are spelt out here apart from the app's own readers.
std::optional<std::string> find_malformed_file(const file_map& files);

}  // namespace kovelta
