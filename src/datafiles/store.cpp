#include "datafiles/store.h"

#include "common/text.h"
#include "datafiles/file_names.h"
#include "datafiles/lines.h"

namespace kovelta {
namespace {

constexpr const char* journal_file = "journal";
constexpr std::string_view staged_suffix = ".new";
constexpr std::string_view replace_word = "replace";
constexpr std::string_view remove_word = "remove";
constexpr std::string_view end_word = "end";

/// Where a file's next content waits.
std::string staged(std::string_view name) {
  return concat({name, staged_suffix});
}

bool is_staged(std::string_view name) {
  if (!name.ends_with(staged_suffix)) return false;
  name.remove_suffix(staged_suffix.size());
  return name == journal_file || is_data_file(name);
}

bool succeeds(const action& operation) {
  try {
    operation();
    return true;
  } catch (const file_error&) {
    return false;
  }
}

}  // namespace

store::store(file_system& disk) : disk_(disk) {
  try {
    recover();
  } catch (const read_error&) {  // Every read says so until recover() succeeds.
  }
}

void store::recover() {
  if (settled_) return;
  try {
    settle();
  } catch (const read_error&) {
    throw;
  } catch (const file_error&) {  // What holds is known, so reads see it all the same.
  }
}

bool store::exists(const std::string& name) const {
  refuse_while_hidden();
  const auto pending = pending_.find(name);
  return pending == pending_.end() ? disk_.exists(name) : pending->second == step::replace;
}

bool store::read_pieces(const std::string& name, const text_listener& take) const {
  if (!exists(name)) return false;
  const bool waits = pending_.contains(name) && disk_.exists(staged(name));
  read_from(disk_, waits ? staged(name) : name, take);
  return true;
}

void store::refuse_while_hidden() const {
  if (journal_unread_) throw read_error("the journal cannot be read");
}

void store::change(const std::function<void(transaction&)>& edit) {
  if (!settled_) settle();
  transaction draft(disk_);
  edit(draft);
  const auto changes = draft.take_changes();
  if (changes.empty()) return;

  settled_ = false;
  try {
    // Taking an addition back would need the content that was never loaded.
    if (const auto& [name, change] = *changes.begin(); changes.size() == 1 && !change.is_addition) {
      replace_one(name, change);
    } else {
      replace_all(changes);
    }
  } catch (const file_error&) {
    succeeds([this] { settle(); });  // Clears away what was staged.
    throw;
  }
  ++saved_;
}

void store::replace_one(const std::string& name, const file_change& change) {
  put(name, change.content);
  settled_ = true;
  flush_or_undo([&] {
    settled_ = false;
    put(name, change.before);
  });
}

void store::replace_all(const file_changes& changes) {
  journal steps;
  for (const auto& [name, change] : changes) {
    if (change.is_addition) {
      disk_.write_extended(staged(name), name, *change.content);
    } else if (change.content) {
      disk_.write(staged(name), *change.content);
    }
    steps[name] = change.content ? step::replace : step::remove;
  }
  disk_.sync();
  put(journal_file, listing_of(steps));
  flush_or_undo([this] { disk_.remove(journal_file); });

  pending_ = std::move(steps);
  succeeds([this] { settle(); });
}

void store::put(const std::string& name, const std::optional<std::string>& content) {
  if (content) {
    disk_.write(staged(name), *content);
    disk_.rename(staged(name), name);
  } else {
    disk_.remove(name);
  }
}

/// A change that can be neither flushed nor taken back stands, and so counts as saved: to have the
/// user repeat it would save it twice.
void store::flush_or_undo(const action& undo) {
  try {
    disk_.sync();
  } catch (const file_error&) {
    if (succeeds(undo)) throw;
  }
}

void store::settle() {
  if (disk_.exists(journal_file)) {
    try {
      pending_ = read_journal();
    } catch (const read_error&) {
      journal_unread_ = pending_.empty();  // Then what the files hold is not known.
      throw;
    }
    journal_unread_ = false;
    for (const auto& [name, what] : pending_) {
      if (what == step::remove) {
        disk_.remove(name);
      } else if (disk_.exists(staged(name))) {
        disk_.rename(staged(name), name);
      }
    }
    disk_.sync();
    disk_.remove(journal_file);
  }
  pending_.clear();

  disk_.sync();  // No journal may come back to find the files that a later change stages.
  for (const std::string& name : disk_.list()) {
    // One that will not go harms only a change of its own file.
    if (is_staged(name)) succeeds([&] { disk_.remove(name); });
  }
  settled_ = true;
}

std::string store::listing_of(const journal& steps) {
  std::string listing;
  for (const auto& [name, what] : steps) {
    listing += concat({what == step::replace ? replace_word : remove_word, "|", name, "\n"});
  }
  return listing + concat({end_word, "|", std::to_string(steps.size()), "\n"});
}

store::journal store::read_journal() const {
  journal steps;
  std::string listing;
  read_from(disk_, journal_file, [&listing](std::string_view piece) { listing += piece; });
  for (const std::string_view line : lines_of(listing)) {
    const auto fields = fields_of(line);
    if (fields.size() != 2 || !is_data_file(fields[1])) continue;
    if (fields[0] == replace_word) steps.emplace(fields[1], step::replace);
    if (fields[0] == remove_word) steps.emplace(fields[1], step::remove);
  }
  // Carrying out part of a change would mix the old files with the new.
  return listing == listing_of(steps) ? steps : journal{};
}

}  // namespace kovelta
