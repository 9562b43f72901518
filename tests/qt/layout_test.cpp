#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <set>

#include "common/dates.h"
#include "common/numbers.h"
#include "common/text.h"
#include "datafiles/history_lines.h"
#include "platform/qt/compiled_resources.h"
#include "platform/qt/image_decoding.h"
#include "platform/qt/typesetter.h"
#include "support/memory_disk.h"
#include "support/phone_user.h"
#include "support/plain_host.h"
#include "support/sample_data.h"
#include "support/tour.h"
#include "widgets/graph_plot.h"

namespace kovelta {
namespace {

std::string fixed(double value) {
  std::array<char, 32> text{};
  std::snprintf(text.data(), text.size(), "%.1f", value);
  return text.data();
}

// The most that each field takes, in the widest letters.

std::string wide(std::size_t length, std::size_t word = 9) {
  std::string text;
  while (text.size() < length) {
    text += text.size() % (word + 1) == word ? ' ' : "WM"[text.size() % 2];
  }
  return text;
}

const std::string forename(28, 'W');
const std::string e_mail = std::string(18, 'M') + "@" + std::string(6, 'W') + ".MM";
const std::string plan_name(20, 'W');
const std::string widest_name(35, 'W');  // Custom exercise names are the longest.
const std::string description = wide(170);
constexpr const char* widest_date = "28 Sept. 2025";

struct exercise_kind {
  const char* type;
  const char* group;
  const char* subgroup;
};

// Together they count on six lines of the plan view, the most that a routine has.
constexpr exercise_kind chest{"reps/sets", "chest", "mid chest"};
constexpr exercise_kind running{"time", "cardio", "cardio"};
constexpr exercise_kind legs{"reps/sets", "legs", "quads"};
constexpr exercise_kind back{"reps/sets", "back", "lats"};
constexpr exercise_kind plank{"time/sets", "abs", "full abs"};
constexpr exercise_kind biceps{"reps/sets", "arms", "biceps"};
constexpr exercise_kind triceps{"reps/sets", "arms", "triceps"};
constexpr exercise_kind shoulders{"reps/sets", "arms", "shoulders"};

constexpr exercise_kind full_routine[] = {chest,   running,   legs,  back, plank, biceps,
                                          triceps, shoulders, chest, legs, back,  plank};

/// `rank` 0 is below the history's bests, 1 is the day with twelve trainings, 2 the routine files.
std::string exercise_line(int number, const exercise_kind& kind, int rank) {
  const bool distance = std::string_view(kind.type) == "time";
  const bool seconds = std::string_view(kind.type) == "time/sets";
  const std::string name = number == 0 ? widest_name
                                       : wide(33, 16) + static_cast<char>('0' + number / 10) +
                                             static_cast<char>('0' + number % 10);
  const std::string value = distance  ? number_text(999.7 + rank / 10.0)
                            : seconds ? std::to_string(9997 + rank)
                                      : number_text(997.5 + rank);
  std::string sets = distance ? value + "|999" : "";
  for (int set = 0; !distance && set < 7; ++set) sets += (set == 0 ? "" : "|") + value + "|999";
  return concat({name, "|", std::to_string(7001 + number), "|", kind.type, "|", description, "|",
                 kind.group, "|", kind.subgroup, "|gym1/home1|adv|custompic.jpg|x|x|x|", sets,
                 "\n"});
}

std::string routine(std::span<const exercise_kind> kinds, int rank, int first_number = 0) {
  std::string text;
  for (const exercise_kind& kind : kinds) text += exercise_line(first_number++, kind, rank);
  return text;
}

/// Routine seven's weight is the largest, as the profile's.
std::string training(date day, int routine_number, int rank) {
  return sample::training(day, routinelabel(routine_number), "9:59:59", 9999) +
         routine(full_routine, rank) + "weight|" + number_text(992.5 + routine_number) + '\n';
}

/// Someone who has filled in every field to its limit, and trains a great deal with large loads.
file_map full_user() {
  file_map files{
      {"myfile.txt",
       concat({"Male\nimperial\n999.5\n999.5\n", forename, "\n999\n", e_mail, "\n1"})},
      {"addedexercises.txt", exercise_line(0, chest, 2)},
  };
  const std::string names[] = {plan_name, std::string(20, 'M'), wide(20, 4), wide(20)};
  for (int plan = 1; plan <= 4; ++plan) {
    files[concat({"plan", std::to_string(plan), ".txt"})] =
        concat({names[plan - 1], "\n", widest_date, "\n", widest_date});
    files[concat({"plan", std::to_string(plan), "day1.txt"})] = routine(full_routine, 2);
  }

  // Routines that count on none to six lines, with two-digit counts where they fit.
  std::vector<exercise_kind> many;
  for (const exercise_kind& kind : {chest, legs, back, biceps, triceps, shoulders}) {
    many.insert(many.end(), 10, kind);
  }
  const std::vector<std::vector<exercise_kind>> routines{
      {},
      {chest},
      {chest, legs},
      {chest, legs, biceps},
      {running, chest, legs, back},
      many,
      {std::begin(full_routine), std::end(full_routine)}};
  for (std::size_t number = 1; number <= routines.size(); ++number) {
    files[concat({"plan1day", std::to_string(number), ".txt"})] = routine(routines[number - 1], 2);
  }

  // Four cycles of the seven routines, then twelve trainings on one day, the sixth skipped later.
  // By day and by week, the weight graph's first column stands on its highest gridline: it shows
  // routine seven's weight, carried from ten days back and from the Sunday 38 days back.
  std::string& log = files["plan1log.txt"];
  constexpr int earlier = 28;
  for (int count = 0; count < earlier; ++count) {
    log += training(add_days(sample::today, -6 - 4 * (earlier - count)), count % 7 + 1, 0);
  }
  for (int count = 0; count < 12; ++count) {
    log += training(add_days(sample::today, -2), count % 7 + 1, 1);
  }
  log += "skiptraining|routine six\n";
  return files;
}

/// Someone who has set up the app and done nothing else, but for a plan that is not empty all
/// through, which would be cleared away at start-up.
file_map empty_user() {
  return {{"myfile.txt", "Male\nmetric\n0\n0\n\n0\n\n1"},
          {"plan1.txt", ""},
          {"plan1day1.txt", ""},
          {"plan1day2.txt", sample::plank("0|0")}};
}

// What the display shows, as its user sees it.

/// The part of each shipped image that is not transparent, in fractions of its box.
class inked_parts {
 public:
  explicit inked_parts(const resources& shipped) : shipped_(shipped) {}

  rect of(const image_figure& image, const rect& box) {
    if (image.resource.empty() || box.width > content_area.width) return box;
    const auto [found, added] =
        parts_.try_emplace(image.resource + std::to_string(image.quarter_turns));
    if (added) found->second = measure(image);
    const rect& part = found->second;
    return {box.left + part.left * box.width, box.top + part.top * box.height,
            part.width * box.width, part.height * box.height};
  }

 private:
  rect measure(const image_figure& image) const {
    constexpr int side = 256;
    const QImage pixels = decode_image(
        shipped_, {image.resource, image.quarter_turns, {side, side}, {0, 0, side, side}});
    int left = side;
    int top = side;
    int right = -1;
    int bottom = -1;
    for (int y = 0; y < pixels.height(); ++y) {
      for (int x = 0; x < pixels.width(); ++x) {
        if (qAlpha(pixels.pixel(x, y)) < 64) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
    if (right < 0) return {};
    return {1.0 * left / side, 1.0 * top / side, 1.0 * (right + 1 - left) / side,
            1.0 * (bottom + 1 - top) / side};
  }

  const resources& shipped_;
  std::map<std::string, rect> parts_;
};

struct seen_object {
  const drawn_object* drawn;
  rect whole;  ///< Of a text, what its lines take; of an image, its inked part; else its box.
  rect box;    ///< What shows of it, once the bands in front have covered their part.
  std::string name;
  bool opaque = false;  ///< Covers what lies beneath it.
};

bool is_text(const seen_object& object) {
  return std::holds_alternative<text_figure>(object.drawn->look);
}

const shape_figure* shape_of(const seen_object& object) {
  return std::get_if<shape_figure>(&object.drawn->look);
}

/// Within `tolerance` points, to allow for rounding.
bool inside(const rect& inner, const rect& outer, double tolerance = 0.5) {
  return inner.left >= outer.left - tolerance && inner.right() <= outer.right() + tolerance &&
         inner.top >= outer.top - tolerance && inner.bottom() <= outer.bottom() + tolerance;
}

/// Share more than a sliver: boxes that only touch do not overlap.
bool overlap(const rect& a, const rect& b, double sliver = 0.25) {
  return std::min(a.right(), b.right()) - std::max(a.left, b.left) > sliver &&
         std::min(a.bottom(), b.bottom()) - std::max(a.top, b.top) > sliver;
}

/// Whether the segment from `from` to `to` passes through `box` (Liang and Barsky).
bool crosses(point from, point to, const rect& box) {
  double enter = 0;
  double leave = 1;
  const point step = to - from;
  const auto clip = [&](double towards, double room) {
    if (towards == 0) return room >= 0;
    const double at = room / towards;
    if (towards < 0) {
      enter = std::max(enter, at);
    } else {
      leave = std::min(leave, at);
    }
    return enter <= leave;
  };
  return clip(-step.x, from.x - box.left) && clip(step.x, box.right() - from.x) &&
         clip(-step.y, from.y - box.top) && clip(step.y, box.bottom() - from.y);
}

std::vector<point> corners_of(const seen_object& shape) {
  std::vector<point> corners = shape_of(shape)->points;
  for (point& corner : corners) corner = corner + shape.drawn->box.origin();
  return corners;
}

std::vector<point> corners_of(const rect& box) {
  return {
      box.origin(), {box.right(), box.top}, {box.right(), box.bottom()}, {box.left, box.bottom()}};
}

bool polygon_holds(const std::vector<point>& corners, point at) {
  bool held = false;
  for (std::size_t index = 0, before = corners.size() - 1; index < corners.size();
       before = index++) {
    const point a = corners[index];
    const point b = corners[before];
    if ((a.y > at.y) != (b.y > at.y) && at.x < a.x + (b.x - a.x) * (at.y - a.y) / (b.y - a.y)) {
      held = !held;
    }
  }
  return held;
}

bool path_crosses(const std::vector<point>& corners, const rect& box, bool closed) {
  for (std::size_t index = 1; index < corners.size() + (closed ? 1 : 0); ++index) {
    if (crosses(corners[index - 1], corners[index % corners.size()], box)) return true;
  }
  return false;
}

/// Whether a shape or image covers part of a box, and whether it covers all of it.
struct covering {
  bool some = false;
  bool all = false;
};

covering covers(const seen_object& other, const rect& text) {
  const rect core = text.grown_by(-0.25);
  const shape_figure* shape = shape_of(other);
  if (shape == nullptr || shape->kind == shape_kind::rect) {
    return {overlap(text, other.box), inside(text, other.box)};
  }
  if (shape->kind == shape_kind::circle) {
    const point centre = other.box.centre();
    const double radius = other.box.width / 2;
    const auto within = [&](point at) { return squared_distance(at, centre) <= radius * radius; };
    const point nearest{std::clamp(centre.x, core.left, core.right()),
                        std::clamp(centre.y, core.top, core.bottom())};
    return {within(nearest), std::ranges::all_of(corners_of(text), within)};
  }
  const std::vector<point> corners = corners_of(other);
  if (shape->kind == shape_kind::line) {
    return {path_crosses(corners, core.grown_by(shape->outline.width / 2), false), false};
  }
  const auto held = [&](point at) { return polygon_holds(corners, at); };
  const bool all = std::ranges::all_of(corners_of(core), held);
  return {all || std::ranges::any_of(corners_of(core), held) || path_crosses(corners, core, true),
          all};
}

bool is_seen(const drawn_object& drawn) {
  if (drawn.opacity < 0.05) return false;  // A touch area.
  const auto* shape = std::get_if<shape_figure>(&drawn.look);
  if (shape == nullptr) return true;
  return shape->fill.alpha > 2 || shape->outline.width > 0 || shape->fade_to.has_value();
}

bool is_opaque(const drawn_object& drawn) {
  const auto* shape = std::get_if<shape_figure>(&drawn.look);
  if (shape == nullptr) return std::holds_alternative<image_figure>(drawn.look);
  return shape->kind == shape_kind::rect && drawn.opacity * shape->fill.alpha >= 0.9 * 255;
}

/// What covers the whole width, like a title band, a bottom bar or a dim layer: lists pass beneath
/// it.
bool is_band(const seen_object& object) {
  return object.opaque && !is_text(object) && object.box.left <= content_area.left &&
         object.box.right() >= content_area.right();
}

/// Takes away what a band in front covers of a box.
std::optional<rect> uncovered(rect box, const rect& band) {
  if (band.top <= box.top && band.bottom() >= box.bottom()) return std::nullopt;
  if (band.top <= box.top && band.bottom() > box.top) {
    box = {box.left, band.bottom(), box.width, box.bottom() - band.bottom()};
  } else if (band.bottom() >= box.bottom() && band.top < box.bottom()) {
    box.height = band.top - box.top;
  }
  return box;
}

/// Of a text, what its lines take; of an image, its inked part; else its box.
rect whole_of(const drawn_object& object, const text_metrics& metrics, inked_parts& images) {
  if (const auto* text = std::get_if<text_figure>(&object.look)) {
    const extent size = metrics.measure(
        text->text, text->type, text->wraps ? std::optional(object.box.width) : std::nullopt);
    const double room = object.box.width - size.width;
    const double shift = text->align == alignment::left     ? 0
                         : text->align == alignment::centre ? room / 2
                                                            : room;
    return {object.box.left + shift, object.box.top, size.width, size.height};
  }
  if (const auto* image = std::get_if<image_figure>(&object.look)) {
    return images.of(*image, object.box);
  }
  return object.box;
}

std::vector<seen_object> seen_objects(const std::vector<drawn_object>& drawn,
                                      const text_metrics& metrics, inked_parts& images) {
  std::vector<seen_object> seen;
  for (const drawn_object& object : drawn) {
    if (!is_seen(object) || !overlap(object.box, content_area, -1)) continue;
    const rect whole = whole_of(object, metrics, images);
    seen.push_back({&object, whole, whole, label_of(object), is_opaque(object)});
  }

  // Back to front: keep what the bands in front leave to be seen.
  std::vector<seen_object> shown;
  for (std::size_t index = 0; index < seen.size(); ++index) {
    std::optional<rect> left = seen[index].box;
    for (const seen_object& front : std::span(seen).subspan(index + 1)) {
      if (left && is_band(front)) left = uncovered(*left, front.box);
    }
    if (left && (left->height > 0.5 || seen[index].whole.height < 1)) {
      shown.push_back(seen[index]);
      shown.back().box = *left;
    }
  }
  return shown;
}

std::string describe(const seen_object& object) {
  const rect& box = object.box;
  std::string name = object.name.empty() ? "a shape" : "'" + object.name + "'";
  std::ranges::replace(name, '\n', '/');
  return concat({name, " at (", fixed(box.left), ", ", fixed(box.top), ", ", fixed(box.width), ", ",
                 fixed(box.height), ")"});
}

/// Whether a text is a name cut short that the layout accepts: a custom exercise name of wide
/// letters, which no row has room for.
bool is_accepted_cut(std::string_view shown) {
  constexpr std::string_view ellipsis = "…";
  if (!shown.ends_with(ellipsis)) return false;
  shown.remove_suffix(ellipsis.size());
  std::string unbroken;
  for (const char letter : shown) {
    if (letter != '\n') unbroken += letter;
  }
  return widest_name.starts_with(unbroken) || wide(33, 16).starts_with(unbroken);
}

/// A horizontal line of a table: one of two or more that run between the same ends.
struct rule {
  double y;
  double left;
  double right;
};

std::vector<rule> table_rules(const std::vector<seen_object>& seen) {
  std::vector<rule> lines;
  for (const seen_object& object : seen) {
    const shape_figure* shape = shape_of(object);
    if (shape == nullptr || shape->kind != shape_kind::line || shape->points.size() != 2 ||
        object.drawn->box.height > 0.01) {
      continue;
    }
    lines.push_back({object.drawn->box.top, object.drawn->box.left, object.drawn->box.right()});
  }
  std::vector<rule> rules;
  for (const rule& line : lines) {
    if (std::ranges::count_if(lines, [&](const rule& other) {
          return std::abs(other.left - line.left) < 0.5 && std::abs(other.right - line.right) < 0.5;
        }) > 1) {
      rules.push_back(line);
    }
  }
  return rules;
}

/// Whether a text stands between two rules of one table, reaching past their ends.
bool runs_past_its_rules(const rect& text, const std::vector<rule>& rules) {
  for (const rule& above : rules) {
    if (above.y > text.top + 0.5 || above.right <= text.left || above.left >= text.right())
      continue;
    const bool closed_below = std::ranges::any_of(rules, [&](const rule& below) {
      return below.y >= text.bottom() - 0.5 && std::abs(below.left - above.left) < 0.5 &&
             std::abs(below.right - above.right) < 0.5;
    });
    if (closed_below && (text.left < above.left - 0.5 || text.right() > above.right + 0.5)) {
      return true;
    }
  }
  return false;
}

/// The graphs' scale labels are the smallest type: their narrow column takes them down to this.
constexpr double smallest_legible = 8;

/// Whether a text is the label of a graph's baseline, which stands level with it at the foot of the
/// plot and so across the plot's lower edge, as every other label stands across its gridline.
bool is_baseline_label(const seen_object& text, const seen_object& ground) {
  const double baseline = plot_area.bottom();
  return std::abs(text.box.centre().y - baseline) < 0.5 &&
         text.box.right() <= plot_area.left + y_labels_width &&
         (std::abs(ground.box.top - baseline) < 0.5 ||
          std::abs(ground.box.bottom() - baseline) < 0.5);
}

/// What is wrong with a text by itself.
std::vector<std::string> text_faults(const seen_object& text, const std::vector<rule>& rules) {
  const auto& figure = std::get<text_figure>(text.drawn->look);
  const rect& box = text.drawn->box;
  std::vector<std::string> faults;
  if (text.whole.width > box.width + 0.5 || text.whole.height > box.height + 0.5) {
    faults.push_back(concat(
        {"runs out of its box ", fixed(box.width), " wide and ", fixed(box.height), " high"}));
  }
  if (figure.text.find("…") != std::string::npos && !is_accepted_cut(figure.text)) {
    faults.emplace_back("is cut short");
  }
  if (figure.type.size < smallest_legible - 0.01) {
    faults.push_back(concat({"is set at ", fixed(figure.type.size), " points"}));
  }
  if (text.box.left < -0.25 || text.box.right() > content_area.width + 0.25) {
    faults.emplace_back("runs out of the content's width");
  }
  if (runs_past_its_rules(text.box, rules)) faults.emplace_back("runs past the rules of its table");
  return faults;
}

/// What is wrong where a text meets another object, the one in front of the other; empty where
/// nothing is.
std::string meeting_fault(std::span<const seen_object> back_to_front, bool text_in_front) {
  const seen_object& text = text_in_front ? back_to_front.back() : back_to_front.front();
  const seen_object& other = text_in_front ? back_to_front.front() : back_to_front.back();
  if (text_in_front) {
    const bool on_own_box = std::ranges::any_of(
        back_to_front.subspan(1, back_to_front.size() - 2), [&](const seen_object& box) {
          return box.opaque && !is_text(box) && inside(text.box, box.box);
        });
    if (on_own_box) return {};
  }
  const covering covered = covers(other, text.box);
  if (!covered.some) return {};
  if (is_text(other)) return "overlaps " + describe(other);
  // A disc, like a graph's point, hides whatever it covers of a text behind it.
  const shape_figure* shape = shape_of(other);
  if (!text_in_front && shape != nullptr && shape->kind == shape_kind::circle) {
    return "lies under " + describe(other);
  }
  if (covered.all || is_baseline_label(text, other)) return {};
  return "overlaps the edge of " + describe(other);
}

/// What is wrong with the display as drawn: texts that overlap other texts, or shapes and images
/// that do not hold them wholly, that run out of the content's width or past the rules of their
/// table, that do not fit their box, or that are too small to read.
///
/// What a band that spans the width covers does not show. A text on a box of its own hides what
/// lies beneath the box.
std::vector<std::string> layout_faults(const std::vector<drawn_object>& drawn,
                                       const text_metrics& metrics, inked_parts& images,
                                       const std::set<std::string>& may_cover_texts = {}) {
  const std::vector<seen_object> seen = seen_objects(drawn, metrics, images);
  const std::vector<rule> rules = table_rules(seen);
  std::vector<std::string> faults;
  for (const seen_object& text : seen) {
    if (!is_text(text)) continue;
    for (const std::string& fault : text_faults(text, rules)) {
      faults.push_back(concat({describe(text), " ", fault}));
    }
  }

  for (std::size_t first = 0; first < seen.size(); ++first) {
    for (std::size_t second = first + 1; second < seen.size(); ++second) {
      const bool text_in_front = is_text(seen[second]);
      if (!text_in_front && !is_text(seen[first])) continue;
      const seen_object& text = seen[text_in_front ? second : first];
      const seen_object& other = seen[text_in_front ? first : second];
      if (may_cover_texts.contains(other.name)) continue;
      const std::string fault =
          meeting_fault(std::span(seen).subspan(first, second - first + 1), text_in_front);
      if (!fault.empty()) faults.push_back(concat({describe(text), " ", fault}));
    }
  }
  return faults;
}

// The walk.

class layout : public testing::Test, public phone_user {
 protected:
  void SetUp() override { sample::enter_time_zone(); }
  ~layout() override { switch_off(); }

  void start(file_map files) {
    disk.files = std::move(files);
    switch_on({disk, shipped, texts, console, sample::now});
  }

  /// Faults of what is on show, each named after the stop.
  void look(std::string_view stop, const std::set<std::string>& may_cover_texts = {}) {
    for (const std::string& fault :
         layout_faults(phone().objects(), texts, images, may_cover_texts)) {
      faults.push_back(concat({stop, ": ", fault}));
    }
  }

  /// Drags a list up until the first of its rows that bears `label` stays where it is.
  void drag_to_the_end(const std::string& label) {
    for (rect last{}; last != box_of(label, 0);) {
      last = box_of(label, 0);
      drag({160, 400}, {160, 100});
    }
  }

  /// Looks at what a screen shows beyond its first sight, and comes back to it.
  void look_beyond_first_sight(std::string_view stop) {
    look_at_the_graph_by_day_and_week(stop);
    if (stop == "pealeht") {
      for (int plan = 2; plan <= 5; ++plan) {
        tap("suurnoolparem.png");
        look("pealeht, plan " + std::to_string((plan - 1) % 4 + 1));
      }
      ASSERT_TRUE(shows(plan_name));
    } else if (stop == "level1") {
      // The form's other editors and choices, each closed again by a touch beside it.
      for (const std::string& field : {std::string("Male"), e_mail, std::string("999 years old")}) {
        tap(field);
        look("level1, " + field);
        tap({8, 400});
      }
      tap("999.5", 1);
      look("level1, height");
      tap({8, 400});
      ASSERT_EQ(phone().field(), std::nullopt);
    } else if (stop == "training") {
      // The logging screen of an exercise of distance and minutes, and of one of seconds.
      tap({70, 190});
      look("training2, of distance");
      back();
      drag({160, 400}, {160, 200});
      tap(wide(33, 16) + "04");
      look("training2, of seconds");
      back();
      drag({160, 200}, {160, 400});
    } else if (stop == "cal_exercises") {
      drag_to_the_end("7 sets");
      look("cal_exercises, the list at its end");
    } else if (stop == "generate") {
      tap({160, 27});
      look("generate, naming");
      enter_text(std::string(20, 'M'));
      look("generate, named");
    } else if (stop == "plan") {
      for (int routine = 1; routine <= 7; ++routine) {
        tap("suurnoolparem.png");
        look("plan, routine " + std::to_string(routine));
      }
      tap("editnew.png");
      look("make, of this plan");
      tap("Routine two");
      look("make, a routine open");
      back();
    }
  }

  /// The tour has chosen months for the graphs; by day and by week, a point stands in the first
  /// column.
  void look_at_the_graph_by_day_and_week(std::string_view stop) {
    if (stop != "gs_weight" && stop != "es_graph") return;
    for (const char* mode : {"DAY", "WEEK"}) {
      tap(mode);
      if (stop == "gs_weight") {
        EXPECT_TRUE(has_first_point_on_a_gridline()) << mode;
      }
      look(concat({stop, ", by ", mode}));
    }
    tap("MONTH");
  }

  bool has_first_point_on_a_gridline() {
    return std::ranges::any_of(phone().objects(), [](const drawn_object& drawn) {
      const auto* shape = std::get_if<shape_figure>(&drawn.look);
      const point centre = drawn.box.centre();
      const double steps_up = (plot_area.bottom() - centre.y) / gridline_pitch;
      return shape != nullptr && shape->kind == shape_kind::circle &&
             std::abs(centre.x - column_x(periods_per_page - 1)) < 0.01 &&
             std::abs(steps_up - std::round(steps_up)) < 0.01;
    });
  }

  compiled_resources shipped;
  typesetter texts;
  silent_console console;
  memory_disk disk;
  std::vector<std::string> faults;
  inked_parts images{shipped};
};

/// Walks a tour with a look at every stop, and at what its screen shows beyond its first sight.
TEST_F(layout, texts_keep_clear_of_each_other_and_within_their_room_on_every_screen) {
  start(full_user());
  const auto stops = tour({.forename = forename,
                           .exercises_logged = 10,
                           .custom_name = widest_name,
                           .custom_description = description});
  for (const tour_stop& stop : stops) {
    SCOPED_TRACE(stop.name);
    stop.reach(*this);
    ASSERT_EQ(scene(), stop.scene());
    // A trained day's add button lies over its fifth row until the list rises from under it.
    look(stop.name, stop.name == "cal_exercises" ? std::set<std::string>{"addgrey.png"}
                                                 : std::set<std::string>{});
    look_beyond_first_sight(stop.name);
  }
  EXPECT_THAT(faults, testing::IsEmpty()) << join(faults, "\n");
}

/// The screens that show what the user has entered or done, before there is any of it, and after a
/// training of nothing but noughts.
TEST_F(layout, texts_keep_clear_of_each_other_and_within_their_room_without_data) {
  using user = phone_user;
  const auto tap = [](const std::string& label, std::size_t index = 0) {
    return [label, index](user& on) { on.tap(label, index); };
  };
  const auto back = [](int times) {
    return [times](user& on) {
      for (int press = 0; press < times; ++press) on.back();
    };
  };
  const auto next_page = [](user& on) { on.tap({285, 120}); };
  const auto leave_training = [](user& on) {
    on.back();
    on.answer("Yes");
  };
  const std::vector<tour_stop> stops{
      {"menu", [](user& on) { on.wait(0ms); }},
      {"level1", [](user& on) { on.wait(3s); }},
      {"menu-set_up", [&](user&) { start(empty_user()); }},
      {"pealeht", [](user& on) { on.wait(3s); }},
      {"level1-profile", tap("menuprofile.png")},
      {"pealeht-again", back(1)},
      {"plan", tap("menustart.png")},
      {"make", tap("editnew.png")},
      {"plan-again", back(1)},
      {"training", tap("startbutton.png")},
      {"plan-left", leave_training},
      {"plan-next", tap("suurnoolparem.png")},
      {"training-of_zeros", tap("startbutton.png")},
      {"training2",
       [](user& on) {
         on.tap({70, 105});
       }},
      {"training-done", tap("checkvalge.png")},
      {"summary", tap("finishnew.png")},
      {"plan-trained", tap("checkvalge.png")},
      {"calendar", tap("calendarnew.png")},
      {"cal_empty", tap("17")},
      {"addtraining", tap("menuadd.png")},
      {"calendar-again", back(2)},
      {"cal_exercises", tap("18", 1)},  // The first is the date on the title.
      {"cal_summary", tap("SUMMARY")},
      {"plan-back", back(2)},
      {"generalstats", tap("statsnew.png")},
      {"gs_muscles", next_page},
      {"gs_activity", next_page},
      {"gs_intensity", next_page},
      {"gs_weight", next_page},
      {"exercisestats", tap("EXERCISE")},
  };
  start({});
  for (const tour_stop& stop : stops) {
    SCOPED_TRACE(stop.name);
    stop.reach(*this);
    ASSERT_EQ(scene(), stop.scene());
    look(stop.name);
  }
  EXPECT_THAT(faults, testing::IsEmpty()) << join(faults, "\n");
}

}  // namespace
}  // namespace kovelta
