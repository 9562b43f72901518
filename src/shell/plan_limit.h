/*
 * Gives the home screen and the profile form one shared message for a refused plan.
 */
#pragma once

#include "app/context.h"

namespace kovelta {

inline void refuse_another_plan(context& app) {
  app.tell("Cannot add any more plans! Maximum is 5 plans.");
}

}  // namespace kovelta
