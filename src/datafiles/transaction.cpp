#include "datafiles/transaction.h"

#include <utility>

namespace kovelta {

bool transaction::exists(const std::string& name) const {
  const auto changed = changes_.find(name);
  return changed == changes_.end() ? disk_.exists(name) : changed->second.after.has_value();
}

std::optional<std::string> transaction::read(const std::string& name) const {
  const auto changed = changes_.find(name);
  return changed == changes_.end() ? disk_.read(name) : changed->second.after;
}

void transaction::write(const std::string& name, std::string content) {
  content_of(name) = std::move(content);
}

void transaction::append(const std::string& name, std::string_view lines) {
  auto& content = content_of(name);
  if (!content) content.emplace();
  if (!content->empty() && !content->ends_with('\n')) *content += '\n';
  *content += lines;
}

void transaction::remove(const std::string& name) {
  content_of(name).reset();
}

void transaction::move(const std::string& from, const std::string& to) {
  content_of(to) = std::exchange(content_of(from), std::nullopt);
}

transaction::file_changes transaction::take_changes() {
  std::erase_if(changes_, [](const auto& file) { return file.second.before == file.second.after; });
  return std::exchange(changes_, {});
}

std::optional<std::string>& transaction::content_of(const std::string& name) {
  if (!changes_.contains(name)) {
    const auto saved = disk_.read(name);
    changes_[name] = {saved, saved};
  }
  return changes_[name].after;
}

}  // namespace kovelta
