#pragma once

#include <memory>

#include "platform/engine.h"
#include "platform/host.h"

namespace kovelta {

class context;

/// The whole app. Constructing it is the launch; from then on the host feeds events().
class application : pinned {
 public:
  explicit application(const host& services);
  ~application();

  engine& events();

 private:
  std::unique_ptr<context> context_;
};

}  // namespace kovelta
