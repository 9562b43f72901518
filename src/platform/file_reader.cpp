/*
 * Builds whole lines or a whole content from the pieces that read_pieces() hands over, which may
 * break anywhere.
 */
#include "platform/file_reader.h"

namespace kovelta {

void file_reader::read_lines(const std::string& name, const text_listener& take) const {
  std::string begun;  // A line that an earlier piece left unfinished.
  read_pieces(name, [&](std::string_view piece) {
    for (auto end = piece.find('\n'); end != std::string_view::npos; end = piece.find('\n')) {
      const std::string_view rest = piece.substr(0, end);
      // The pieces "a", "b\nc" and "d" give the lines "ab" and "cd". The view passed on is valid
      // only during the call.
      take(begun.empty() ? rest : begun.append(rest));
      begun.clear();
      piece.remove_prefix(end + 1);
    }
    begun += piece;
  });
  if (!begun.empty()) take(begun);
}

std::optional<std::string> file_reader::read(const std::string& name) const {
  std::string content;
  if (!read_pieces(name, [&](std::string_view piece) { content += piece; })) return std::nullopt;
  return content;
}

}  // namespace kovelta
