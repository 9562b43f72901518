/*
 * Declares the file_system that works on a real directory, given once at construction.
 */
#pragma once

#include <filesystem>

#include "platform/file_system.h"

namespace kovelta {

// Holds no open files between calls: each operation opens what it needs and closes it again, so
// the path is the only state.
class posix_directory final : public file_system {
 public:
  /// Creates the directory when it is missing. If that fails, every write will.
  explicit posix_directory(std::filesystem::path directory);

  bool exists(const std::string& name) const override;
  bool read_pieces(const std::string& name, const text_listener& take) const override;
  std::vector<std::string> list() const override;
  void write(const std::string& name, std::string_view content) override;
  void write_extended(const std::string& name, const std::string& original,
                      std::string_view addition) override;
  void rename(const std::string& from, const std::string& to) override;
  void remove(const std::string& name) override;
  void sync() override;

 private:
  // Names are appended to this as they are, without a check for separators.
  std::filesystem::path directory_;
};

}  // namespace kovelta
