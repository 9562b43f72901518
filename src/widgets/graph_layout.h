#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "app/globals.h"
#include "common/dates.h"

// The arithmetic of a period graph. Periods and pages are counted back from 0, the current one.

namespace kovelta {

/// A value for each period, without gaps, the current one first.
using series = std::vector<double>;

/// Makes one value of the days of a week or a month, of which it gets at least one, newest first.
using bucket_rule = std::function<double(std::span<const double> days)>;

inline constexpr int periods_per_page = 7;

/// The days, weeks or months up to today. Weeks begin on Monday.
struct timeline {
  graph_interval interval = graph_interval::day;
  date today;

  date first_day(int period) const;

  /// A series of days as one of these periods. The oldest holds only the days that there are.
  series bucketed(std::span<const double> days, const bucket_rule& rule) const;

  /// The first and the last day of a page: "12.3.2026 - 18.3.2026".
  std::string range_text(int page) const;

  /// What stands beneath a period's column.
  std::string label(int period) const;
};

/// The y axis, which is the same on every page of a series.
class graph_scale {
 public:
  /// Gridlines from the lowest value to the highest.
  static constexpr int steps = 6;

  /// Of at least one value.
  explicit graph_scale(std::span<const double> values);

  /// How many gridlines above the baseline a value lies.
  double steps_up(double value) const;

  /// What a gridline stands for; 0 is the baseline.
  std::string label(int gridline) const;

 private:
  double lowest_;
  double highest_;
};

}  // namespace kovelta
