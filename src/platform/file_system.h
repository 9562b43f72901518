#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/pinned.h"

namespace kovelta {

class file_error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The app's private directory, its files known by bare names. An operation that fails throws
/// file_error. Names come and go durably only once sync() has returned.
class file_system : pinned {
 public:
  virtual ~file_system() = default;

  /// True also for a file that cannot be read, and when that cannot be told. Never throws.
  virtual bool exists(const std::string& name) const = 0;

  /// Nothing only when the file does not exist.
  virtual std::optional<std::string> read(const std::string& name) const = 0;

  virtual std::vector<std::string> list() const = 0;

  /// Creates or replaces the file and flushes it to the disk. A failure may leave it half written.
  virtual void write(const std::string& name, std::string_view content) = 0;

  /// Atomic; replaces `to`.
  virtual void rename(const std::string& from, const std::string& to) = 0;

  /// Does nothing when the file does not exist.
  virtual void remove(const std::string& name) = 0;

  virtual void sync() = 0;
};

}  // namespace kovelta
