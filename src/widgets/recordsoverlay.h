#pragma once

#include <optional>
#include <span>

#include "app/personal_record.h"
#include "datafiles/units.h"
#include "widgets/overlay.h"

namespace kovelta {

/// The full-screen list of new personal records. It does not scroll.
class recordsoverlay : pinned {
 public:
  /// `previous_heading` heads the column of the earlier bests.
  recordsoverlay(context& app, group& view, std::string_view previous_heading)
      : app_(app), view_(view), previous_heading_(previous_heading) {}

  /// Opens the list, unless there is no record.
  void recordsfunction(std::span<const personal_record> records, unit_system units);

 private:
  void closerecordsfunction() { overlay_.reset(); }

  context& app_;
  group& view_;
  std::string previous_heading_;
  std::optional<overlay> overlay_;
};

}  // namespace kovelta
