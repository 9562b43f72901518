/*
 * Checks a set of files against regular expressions for their names and contents. Each file's name
 * picks its layout, and find_fault() then matches the content either as a whole or line by line.
 * The first mismatch ends the search and is quoted in the result.
 */
#include "support/file_check.h"

#include <regex>

#include "common/text.h"
#include "common/utf8.h"
#include "datafiles/lines.h"

namespace kovelta {
namespace {

struct layout {
  std::regex name;
  std::regex content;
  bool line_by_line = true;  ///< Whether `content` is that of each line, all of which are ended.
};

std::vector<layout> layouts() {
  // Takes 80, 62.5, .5 and 1e-05, but no sign in front and no positive exponent. The outer group
  // keeps the alternatives together when this is spliced into a longer pattern.
  const std::string number = R"((\d+\.?\d*(e-\d+)?|\.\d+))";
  const std::string type = "(reps/sets|time/sets|time)";
  const std::string stamp = R"(\d\d? [A-Z][a-z]+\.? \d{4})";
  // After the name, a whole number and the type come nine filled fields, then one or more pairs of
  // numbers.
  const std::string exercise =
      concat({R"([^|]+\|\d+\|)", type, R"((\|[^|]+){9}(\|)", number, R"(\|)", number, ")+"});
  // The alternatives need no group around them, because regex_match() must fit a whole line to one
  // of them.
  const std::string record =
      concat({R"((skip)?training\|routine (one|two|three|four|five|six|seven))",
              R"(|date\|\d\d?\.\d\d?\.\d{4}\|\d+)", R"(|time\|(none|\d+:[1-5]?\d:[1-5]?\d))",
              R"(|calories\|\d+|weight\|)", number});
  const std::string profile = concat({"([Mm]ale|[Ff]emale)\n(metric|imperial)\n", number, "\n",
                                      number, "\n.+\n", number, "\n.+\n[1-5]\n?"});
  return {
      {std::regex(R"(myfile\.txt)"), std::regex(profile), false},
      {std::regex(R"(plan[1-5]\.txt)"), std::regex(concat({".+\n", stamp, "\n", stamp, "\n?"})),
       false},
      {std::regex(R"((plan[1-5]day[1-7]|addedexercises)\.txt)"), std::regex(exercise)},
      {std::regex(R"(plan[1-5]log\.txt)"), std::regex(concat({record, "|", exercise}))},
      {std::regex(R"(doneexercises\.txt)"),
       std::regex(concat({R"([^|]+(\|)", number, R"(){3}\|)", type}))},
  };
}

// The result is a view into `content`, so it is valid only as long as that is.
std::optional<std::string_view> find_fault(const std::string& content, const layout& expected) {
  if (!is_clean_text(content)) return content;
  if (!expected.line_by_line) {
    if (std::regex_match(content, expected.content)) return std::nullopt;
    return content;
  }
  // A file cut within a line could pass otherwise: "weight|80.5" cut to "weight|80" still fits its
  // pattern. An empty file passes here.
  if (!content.empty() && !content.ends_with('\n')) return content;
  for (const std::string_view line : lines_of(content)) {
    if (!std::regex_match(line.begin(), line.end(), expected.content)) return line;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> find_malformed_file(const file_map& files) {
  static const std::vector<layout> known = layouts();
  for (const auto& [name, content] : files) {
    auto expected = known.begin();
    while (expected != known.end() && !std::regex_match(name, expected->name)) ++expected;
    if (expected == known.end()) return name + " is no data file";
    if (const auto fault = find_fault(content, *expected))
      return concat({name, " holds: ", *fault});
  }
  return std::nullopt;
}

}  // namespace kovelta
