#pragma once

#include "app/context.h"
#include "platform/scene.h"

namespace kovelta {

/// Base of every screen: it stands on the background and has the context at hand.
class screen : public scene {
 protected:
  explicit screen(context& app);

  context& app_;
  globals& run_;
  store& files_;
  const date today_;  ///< The day on which it was built.
};

}  // namespace kovelta
