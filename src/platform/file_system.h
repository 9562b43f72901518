#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/file_reader.h"

namespace kovelta {

/// The app's private directory. An operation that fails throws file_error. Names come and go
/// durably only once sync() has returned.
class file_system : public file_reader {
 public:
  virtual std::vector<std::string> list() const = 0;

  /// Creates or replaces the file and flushes it to the disk. A failure may leave it half written.
  virtual void write(const std::string& name, std::string_view content) = 0;

  /// The same with the content of the file `original` followed by `addition`.
  virtual void write_extended(const std::string& name, const std::string& original,
                              std::string_view addition) = 0;

  /// Atomic; replaces `to`.
  virtual void rename(const std::string& from, const std::string& to) = 0;

  /// Does nothing when the file does not exist.
  virtual void remove(const std::string& name) = 0;

  virtual void sync() = 0;
};

}  // namespace kovelta
