/*
 * Gathers edits to files in memory, on top of what the disk holds, until take_changes hands them
 * over. Reads look in `changes_` first and fall back to the disk. An entry is either an addition,
 * holding just the new text, or a whole change, holding the full content and what was there
 * before.
 */
#include "datafiles/transaction.h"

#include <utility>

namespace kovelta {

bool read_from(const file_reader& disk, const std::string& name,
               const file_reader::text_listener& take) {
  try {
    return disk.read_pieces(name, take);
  } catch (const read_error&) {
    throw;
  } catch (const file_error& error) {
    throw read_error(error.what());
  }
}

bool transaction::exists(const std::string& name) const {
  const auto changed = changes_.find(name);
  return changed == changes_.end() ? disk_.exists(name) : changed->second.content.has_value();
}

bool transaction::read_pieces(const std::string& name, const text_listener& take) const {
  const auto changed = changes_.find(name);
  if (changed == changes_.end()) return read_from(disk_, name, take);

  const file_change& change = changed->second;
  // The disk's text goes out first and the added text after it, as the finished file will read.
  if (change.is_addition) read_from(disk_, name, take);
  if (change.content && !change.content->empty()) take(*change.content);
  return change.content.has_value();
}

void transaction::write(const std::string& name, std::string content) {
  rewrite(name).content = std::move(content);
}

void transaction::append(const std::string& name, std::string_view lines) {
  char last = '\n';
  // Stays a line break for a missing or empty file, so no blank line is put in front. Taking
  // back() needs pieces that are not empty.
  const bool found = read_pieces(name, [&last](std::string_view piece) { last = piece.back(); });
  auto& content =
      changes_.try_emplace(name, file_change{.is_addition = found}).first->second.content;
  // The file was removed earlier in this transaction; it starts again from nothing.
  if (!content) content.emplace();
  content->append(last == '\n' ? "" : "\n").append(lines);
}

void transaction::remove(const std::string& name) {
  rewrite(name).content.reset();
}

void transaction::move(const std::string& from, const std::string& to) {
  auto moved = read(from);
  rewrite(to).content = std::move(moved);
  remove(from);
}

file_changes transaction::take_changes() {
  // A file created and then removed has nothing on both sides and drops out. An addition has no
  // `before`, so it stays.
  std::erase_if(changes_,
                [](const auto& file) { return file.second.content == file.second.before; });
  return std::exchange(changes_, {});
}

file_change& transaction::rewrite(const std::string& name) {
  const auto changed = changes_.find(name);
  // The first `before` must last through later rewrites, or take_changes would compare with the
  // wrong text.
  if (changed != changes_.end() && !changed->second.is_addition) return changed->second;
  std::string saved;
  const bool found = read_from(disk_, name, [&saved](std::string_view piece) { saved += piece; });
  // This replaces an addition and its text, so move reads the content before it calls here.
  return changes_[name] = {.before = found ? std::optional(std::move(saved)) : std::nullopt};
}

}  // namespace kovelta
