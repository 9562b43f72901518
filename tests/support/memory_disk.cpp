/*
 * Keeps files in a map and throws file_error at chosen moments, to imitate a failing disk.
 * Operations pass through begin_operation(), which counts down the healthy ones and then the
 * failing ones, while reads have a second countdown of their own. What a failed write leaves
 * behind stays in the map for later reads to find.
 */
#include "support/memory_disk.h"

namespace kovelta {

void memory_disk::fail_after(int healthy, int failing) {
  healthy_ = healthy;
  failing_ = failing;
  has_failed_ = false;
}

void memory_disk::begin_operation(bool reads) const {
  if (healthy_ > 0) {
    --healthy_;
  } else if (failing_ > 0) {
    --failing_;
    fail(reads, "injected failure");
  }
}

void memory_disk::fail(bool reads, const std::string& why) const {
  if (!has_failed_) first_failure_read_ = reads;
  has_failed_ = true;
  throw file_error(why);
}

bool memory_disk::read_pieces(const std::string& name, const text_listener& take) const {
  begin_operation(true);
  ++reads_;
  // The count ends at -1, which switches this off: after fail_read_after(1) the first read passes,
  // the second fails and the third passes.
  if (healthy_reads_ >= 0 && healthy_reads_-- == 0) {
    if (lasting_) worn_ = name;
    fail(true, "injected failure of " + name);
  }
  if (unreadable.contains(name) || name == worn_) throw file_error("unreadable: " + name);
  if (!exists(name)) return false;

  constexpr std::size_t piece_size = 100;  // Most lines are cut somewhere.
  const std::string_view content = files.at(name);
  for (std::size_t start = 0; start < content.size(); start += piece_size) {
    take(content.substr(start, piece_size));
  }
  return true;
}

std::vector<std::string> memory_disk::list() const {
  begin_operation();
  std::vector<std::string> names;
  for (const auto& file : files) names.push_back(file.first);
  return names;
}

void memory_disk::write(const std::string& name, std::string_view content) {
  // After fail_after(0, 2), the first write fails and leaves half its content; the second finds
  // the disk already dead and changes nothing.
  const bool was_dead = has_failed_ && failing_ > 0;
  // Half goes in before anything can throw, and a write that succeeds replaces it below.
  if (!was_dead) files[name] = content.substr(0, content.size() / 2);
  if (full) throw file_error("no room for " + name);
  begin_operation();
  files[name] = content;
  ++filled[name];
}

// Counts as two operations, one here and one in write(), so a failure can fall before the target
// is touched or halfway through it.
void memory_disk::write_extended(const std::string& name, const std::string& original,
                                 std::string_view addition) {
  // Copying the original is a step of the write.
  begin_operation();
  if (unreadable.contains(original) || original == worn_)
    throw file_error("unreadable: " + original);
  write(name, files.at(original) + std::string(addition));
}

void memory_disk::rename(const std::string& from, const std::string& to) {
  begin_operation();
  if (!exists(from)) throw file_error("no such file: " + from);
  files[to] = std::move(files.extract(from).mapped());
  ++filled[to];
}

void memory_disk::remove(const std::string& name) {
  begin_operation();
  files.erase(name);
}

void memory_disk::sync() {
  begin_operation();
  flush();
}

}  // namespace kovelta
