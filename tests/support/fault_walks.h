#pragma once

#include <string>
#include <vector>

#include "support/memory_disk.h"
#include "support/phone_user.h"
#include "support/user_steps.h"

// Walks over every screen and control, for the tests that fail the files under them.

namespace kovelta::fault_walks {

using touch = steps::step;

/// One thing that the user means to do: a touch, or a touch and its answer to an alert.
struct intent {
  std::string name;
  std::vector<touch> touches;
};

/// A walk's touches in a row, each with the intent that it belongs to.
struct touch_in_walk {
  const intent* of;
  const touch* action;
  bool begins_intent;
};

/// Plan 1 "Spring" of two routines, its routine one trained two days ago, and plan 2 "Home",
/// trained 13 days ago. Home shows plan 1 first.
file_map two_plans();

/// From the splash, the walks that between them touch every screen and what changes on it.
std::vector<std::vector<intent>> walks();

std::vector<touch_in_walk> touches_of(const std::vector<intent>& walk);

/// Where the touch at `index` begins its intent.
std::size_t intent_start(const std::vector<touch_in_walk>& touches, std::size_t index);

/// Everything on show, exactly, with the alert and the field.
std::string display_of(phone_user& user);

}  // namespace kovelta::fault_walks
