#pragma once

#include <set>

#include "datafiles/exercise.h"

namespace kovelta {

/// The muscle boxes of the generator form: either "All", or some of the five single groups. All
/// five together are "All".
class muscle_selection {
 public:
  /// After "All" it leaves this group alone.
  void toggle(muscle_group group);
  void toggle_all();

  bool empty() const { return groups_.empty(); }
  bool is_all() const;
  /// On its own or through "All".
  bool includes(muscle_group group) const { return groups_.contains(group); }
  bool is_singled_out(muscle_group group) const { return includes(group) && !is_all(); }

 private:
  std::set<muscle_group> groups_;
};

}  // namespace kovelta
