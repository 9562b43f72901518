/*
 * Stores the app's files in one directory through POSIX calls. Reading passes a file on piece by
 * piece, and both ways of writing go through write_flushed(), which empties the target, fills it
 * and flushes it. Flushing a file does not cover its directory entry, so sync() flushes the
 * directory itself. Errors end in fail(), which throws file_error with the system's message.
 */
#include "platform/posix_directory.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "common/text.h"

namespace kovelta {
namespace {

constexpr std::size_t piece_size = 65536;

// The default argument reads errno at the call, before building the message can change it.
[[noreturn]] void fail(std::string_view operation, std::string_view name, int error = errno) {
  throw file_error(
      concat({"cannot ", operation, " ", name, ": ", std::generic_category().message(error)}));
}

/// Repeats a system call that a signal interrupted.
auto uninterrupted(const auto& call) {
  auto result = call();
  while (result < 0 && errno == EINTR) result = call();
  return result;
}

// Owns the descriptor and closes it on every way out, exceptions included. Opening does not throw,
// so callers must check is_open() while errno still holds the reason.
class open_file : pinned {
 public:
  // O_NONBLOCK: a pipe that has taken a data file's name must not hang the app.
  open_file(const std::filesystem::path& path, int flags)
      : descriptor_(uninterrupted([&] {
          return ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR);
        })) {}

  ~open_file() {
    if (is_open()) ::close(descriptor_);
  }

  bool is_open() const { return descriptor_ >= 0; }
  int descriptor() const { return descriptor_; }
  bool flush() const {
    return uninterrupted([this] { return ::fsync(descriptor_); }) == 0;
  }

 private:
  int descriptor_;
};

/// Creates or replaces a file with all that `produce` puts into it.
void write_flushed(const std::filesystem::path& path, const auto& produce) {
  const std::string name = path.filename();
  // This empties the file before `produce` runs, so `produce` must not read from the same path.
  const open_file file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.is_open()) fail("create", name);
  produce([&](std::string_view piece) {
    // A write may take only part of the piece: if 60 of 100 bytes go out, the next round sends the
    // other 40.
    while (!piece.empty()) {
      const auto count =
          uninterrupted([&] { return ::write(file.descriptor(), piece.data(), piece.size()); });
      if (count < 0) fail("write", name);
      piece.remove_prefix(count);
    }
  });
  if (!file.flush()) fail("flush", name);
}

}  // namespace

posix_directory::posix_directory(std::filesystem::path directory)
    : directory_(std::move(directory)) {
  std::error_code reported_by_the_first_write;
  std::filesystem::create_directories(directory_, reported_by_the_first_write);
}

// Only ENOENT counts as absent. A file that cannot be checked for another reason is reported as
// there, so that an access problem does not pass for a missing file.
bool posix_directory::exists(const std::string& name) const {
  return ::access((directory_ / name).c_str(), F_OK) == 0 || errno != ENOENT;
}

// Returns false only for a missing file; other failures throw. An empty file returns true without
// a call to `take`. The pieces share one buffer, so a view is good only during its call, and a cut
// may fall in the middle of a line or character.
bool posix_directory::read_pieces(const std::string& name, const text_listener& take) const {
  const open_file file(directory_ / name, O_RDONLY);
  if (!file.is_open() && errno == ENOENT) return false;
  struct stat status {};
  if (!file.is_open() || ::fstat(file.descriptor(), &status) != 0) fail("open", name);
  // Directories and pipes can be opened, too. The error is given outright because fstat succeeded
  // and left no reason in errno.
  if (!S_ISREG(status.st_mode)) fail("read", name, EINVAL);
  constexpr off_t largest_file = off_t{512} << 20;  // More than a thousand years of training.
  if (status.st_size > largest_file) fail("read", name, EFBIG);

  std::array<char, piece_size> piece;
  while (true) {
    const auto count =
        uninterrupted([&] { return ::read(file.descriptor(), piece.data(), piece.size()); });
    if (count < 0) fail("read", name);
    if (count == 0) return true;
    take({piece.data(), static_cast<std::size_t>(count)});
  }
}

// Lists entries of every kind, subdirectories included, in no particular order.
std::vector<std::string> posix_directory::list() const {
  std::vector<std::string> names;
  try {
    for (const auto& entry : std::filesystem::directory_iterator(directory_)) {
      names.push_back(entry.path().filename());
    }
  } catch (const std::filesystem::filesystem_error& error) {
    fail("list", "the documents", error.code().value());
  }
  return names;
}

void posix_directory::write(const std::string& name, std::string_view content) {
  write_flushed(directory_ / name, [content](const text_listener& put) { put(content); });
}

void posix_directory::write_extended(const std::string& name, const std::string& original,
                                     std::string_view addition) {
  // Copies piece by piece, so the original is never whole in memory. It must be a different file
  // from the target, which is already empty by then.
  write_flushed(directory_ / name, [&](const text_listener& put) {
    if (!read_pieces(original, put)) fail("copy", original, ENOENT);
    put(addition);
  });
}

void posix_directory::rename(const std::string& from, const std::string& to) {
  if (std::rename((directory_ / from).c_str(), (directory_ / to).c_str()) != 0) {
    fail("rename", from);
  }
}

void posix_directory::remove(const std::string& name) {
  // A file that is already gone counts as removed.
  if (::unlink((directory_ / name).c_str()) != 0 && errno != ENOENT) fail("remove", name);
}

void posix_directory::sync() {
  const open_file directory(directory_, O_RDONLY | O_DIRECTORY);
  if (!directory.is_open() || !directory.flush()) fail("flush", "the documents");
}

}  // namespace kovelta
