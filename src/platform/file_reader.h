#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "common/pinned.h"

namespace kovelta {

/// Files known by bare names, for reading.
class file_reader : pinned {
 public:
  using text_listener = std::function<void(std::string_view)>;

  virtual ~file_reader() = default;

  /// True also for a file that cannot be read, and when that cannot be told. Never throws.
  virtual bool exists(const std::string& name) const = 0;

  /// Hands over the content a piece at a time, none of them empty, so that a file of any size needs
  /// little memory. False only when the file does not exist.
  virtual bool read_pieces(const std::string& name, const text_listener& take) const = 0;

  /// The same a line at a time, without the line ends. The last line need not have any.
  void read_lines(const std::string& name, const text_listener& take) const;

  /// Nothing only when the file does not exist.
  std::optional<std::string> read(const std::string& name) const;
};

}  // namespace kovelta
