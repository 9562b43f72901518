/*
 * Gives the benchmarks a running app whose user acts through the phone and whose screens are
 * painted into an image in memory. The constructor writes the user's files before switching on, so
 * that the app finds them at launch.
 */
#include "rig.h"

#include <QPainter>

#include "support/sample_data.h"
#include "support/tour.h"

namespace kovelta {

seconds time_of(const action& work) {
  // A steady clock, so that a change of the system time cannot distort the result.
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}

rig::rig(int trainings) {
  for (const auto& [name, content] : seasoned_user(shipped_, trainings)) {
    documents_.write(name, content);
  }
  switch_on({documents_, shipped_, texts_, console_, sample::now});
}

void rig::paint() {
  QPainter painter(&display_);
  renderer_.paint(painter, display_.size(),
                  [this](const canvas& target) { phone().events().draw(target); });
}

// Reaches and paints each stop in order, the named one included; a name that matches none leads
// through the whole tour.
void rig::go_to(std::string_view stop) {
  for (const tour_stop& next : tour()) {
    next.reach(*this);
    paint();
    if (next.name == stop) return;
  }
}

}  // namespace kovelta
