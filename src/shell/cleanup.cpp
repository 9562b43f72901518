#include "shell/cleanup.h"

#include "datafiles/plans.h"

namespace kovelta {

void cleanupfunction(context& app) {
  for (int plan = 1; plan <= max_plans; ++plan) {
    try {
      app.files.change([plan](transaction& files) {
        if (is_abandoned(files, plan)) discard_plan(files, plan);
      });
    } catch (const file_error& error) {
      // Either way the plan's own screens tell, when they are opened.
      app.device.console.print(error.what());
    }
    if (!plan_exists(app.files, plan)) app.plans.plan_discarded(plan);
  }
}

}  // namespace kovelta
