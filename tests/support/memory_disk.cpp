#include "support/memory_disk.h"

namespace kovelta {

void memory_disk::fail_after(int healthy, int failing) {
  healthy_ = healthy;
  failing_ = failing;
  has_failed_ = false;
}

void memory_disk::begin_operation() const {
  if (healthy_ > 0) {
    --healthy_;
  } else if (failing_ > 0) {
    --failing_;
    has_failed_ = true;
    throw file_error("injected failure");
  }
}

std::optional<std::string> memory_disk::read(const std::string& name) const {
  begin_operation();
  if (unreadable.contains(name)) throw file_error("unreadable: " + name);
  return exists(name) ? std::optional(files.at(name)) : std::nullopt;
}

std::vector<std::string> memory_disk::list() const {
  begin_operation();
  std::vector<std::string> names;
  for (const auto& file : files) names.push_back(file.first);
  return names;
}

void memory_disk::write(const std::string& name, std::string_view content) {
  const bool was_dead = has_failed_ && failing_ > 0;
  if (!was_dead) files[name] = content.substr(0, content.size() / 2);
  begin_operation();
  files[name] = content;
}

void memory_disk::rename(const std::string& from, const std::string& to) {
  begin_operation();
  if (!exists(from)) throw file_error("no such file: " + from);
  files[to] = std::move(files.extract(from).mapped());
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
