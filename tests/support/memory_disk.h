#pragma once

#include <limits>
#include <map>
#include <set>

#include "platform/file_system.h"

namespace kovelta {

using file_map = std::map<std::string, std::string>;

/// A directory in memory whose operations fail on request.
class memory_disk final : public file_system {
 public:
  static constexpr int for_ever = std::numeric_limits<int>::max();

  /// Lets `healthy` operations through and fails the next `failing`. A failed write leaves half its
  /// content.
  void fail_after(int healthy, int failing = 1);
  void mend() {
    fail_after(0, 0);
    fail_read_after(-1);
    worn_.clear();
  }
  /// Lets `healthy` reads through and fails the next one, once; other operations go on. A negative
  /// count fails none.
  void fail_read_after(int healthy) {
    healthy_reads_ = healthy;
    lasting_ = false;
    has_failed_ = false;
  }
  /// The same, but the file of the failing read then stays unreadable until mend().
  void wear_out_after(int healthy_reads) {
    fail_read_after(healthy_reads);
    lasting_ = true;
    worn_.clear();
    reads_ = 0;
  }
  /// How many reads there have been since wear_out_after().
  int reads() const { return reads_; }
  /// The file that wear_out_after() has made unreadable; empty while there is none.
  const std::string& worn() const { return worn_; }
  /// Whether an operation has failed since fail_after().
  bool has_failed() const { return has_failed_; }
  /// Whether the first operation to fail read a file for the app, and was no step of saving one. It
  /// holds until another fails, so mend() keeps it.
  bool first_failure_read() const { return first_failure_read_; }

  /// Forgets the names that came and went since the last sync().
  void cut_power() { files = synced_; }
  /// Makes the files as they are now survive cut_power().
  void flush() { synced_ = files; }

  bool exists(const std::string& name) const override { return files.contains(name); }
  bool read_pieces(const std::string& name, const text_listener& take) const override;
  std::vector<std::string> list() const override;
  void write(const std::string& name, std::string_view content) override;
  void write_extended(const std::string& name, const std::string& original,
                      std::string_view addition) override;
  void rename(const std::string& from, const std::string& to) override;
  void remove(const std::string& name) override;
  void sync() override;

  file_map files;
  /// How many times each name has been given a content, by a write or by a rename into it.
  std::map<std::string, int> filled;
  std::set<std::string> unreadable;
  bool full = false;  ///< Whether every write fails, leaving half its content.

 private:
  void begin_operation(bool reads = false) const;
  [[noreturn]] void fail(bool reads, const std::string& why) const;

  file_map synced_;
  mutable int healthy_ = 0;
  mutable int failing_ = 0;
  mutable bool has_failed_ = false;
  mutable bool first_failure_read_ = false;
  mutable int healthy_reads_ = -1;
  mutable bool lasting_ = false;
  mutable int reads_ = 0;
  mutable std::string worn_;
};

}  // namespace kovelta
