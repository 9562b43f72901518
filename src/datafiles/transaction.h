#pragma once

#include <map>
#include <string_view>

#include "datafiles/documents.h"
#include "platform/file_system.h"

namespace kovelta {

/// What becomes of one file.
struct file_change {
  std::optional<std::string> content;  ///< Nothing removes the file.
  /// Whether `content` is only added to what the file holds, which is then never loaded.
  bool is_addition = false;
  std::optional<std::string> before;  ///< Of any other change.
};

using file_changes = std::map<std::string, file_change>;

/// Reads a file of the disk. One that is there but cannot be read throws read_error.
bool read_from(const file_reader& disk, const std::string& name,
               const file_reader::text_listener& take);

/// A change of any number of files, gathered in memory. It reads its own writes. Touching a file
/// that cannot be read throws read_error, so such a file is never taken as empty and overwritten.
class transaction final : public documents {
 public:
  explicit transaction(const file_system& disk) : disk_(disk) {}

  bool exists(const std::string& name) const override;
  bool read_pieces(const std::string& name, const text_listener& take) const override;

  void write(const std::string& name, std::string content);
  /// Creates a missing file. The lines start on a line of their own, also after a torn one.
  void append(const std::string& name, std::string_view lines);
  void remove(const std::string& name);
  /// Leaves no file `from`, and a file `to` only if there was a file `from`.
  void move(const std::string& from, const std::string& to);

  /// The files that end up different.
  file_changes take_changes();

 private:
  /// The file's change, with what the disk holds, ready to be given its whole content.
  file_change& rewrite(const std::string& name);

  const file_system& disk_;
  file_changes changes_;
};

}  // namespace kovelta
