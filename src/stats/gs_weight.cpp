/*
 * Graphs the body weight found in a plan's history. The constructor reads the history and the
 * profile, the latter only for the unit in the label. Days are joined by newest_of_days, since
 * weights, unlike trainings, cannot be summed.
 */
#include "common/text.h"
#include "datafiles/profile.h"
#include "stats/day_series.h"
#include "stats/screens.h"
#include "widgets/periodgraph.h"
#include "widgets/screen.h"
#include "widgets/statscarousel.h"

namespace kovelta {
namespace {

/// How the body weight has moved.
class gs_weight_screen final : public screen {
 public:
  explicit gs_weight_screen(context& app) : screen(app) {
    add_statscarousel(view(), app, scene_name::gs_weight);
    const history past = read_history(files_, run_.globalvariable);
    const std::string_view unit = mass_unit(read_profile(files_).units);
    graph_.show(readweightseries(past, today_), newest_of_days,
                {.text = concat({"Weight (", unit, ")"}), .band_width = 76});
  }

 private:
  periodgraph graph_{view(), today_, run_.globalinterval};
};

}  // namespace

std::unique_ptr<scene> build_gs_weight(context& app) {
  return std::make_unique<gs_weight_screen>(app);
}

}  // namespace kovelta
