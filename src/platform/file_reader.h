#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/pinned.h"

namespace kovelta {

class file_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A file that is there could not be read, so that nothing may be taken from it.
class read_error : public file_error {
 public:
  using file_error::file_error;
};

/// Files known by bare names, for reading.
class file_reader : pinned {
 public:
  using text_listener = std::function<void(std::string_view)>;

  virtual ~file_reader() = default;

  /// True also for a file that cannot be read, and when that cannot be told. Never throws.
  virtual bool exists(const std::string& name) const = 0;

  /// Hands over the content a piece at a time, none of them empty, so that a file of any size needs
  /// little memory. False only when the file does not exist; a file that is there but cannot be
  /// read throws file_error.
  virtual bool read_pieces(const std::string& name, const text_listener& take) const = 0;

  /// The same a line at a time, without the line ends. The last line need not have any.
  void read_lines(const std::string& name, const text_listener& take) const;

  /// Nothing only when the file does not exist.
  std::optional<std::string> read(const std::string& name) const;
};

}  // namespace kovelta
