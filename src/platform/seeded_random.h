#pragma once

#include <cstdint>
#include <random>

#include "platform/random_source.h"

namespace kovelta {

/// Gives the same numbers for the same seed with every standard library.
class seeded_random final : public random_source {
 public:
  explicit seeded_random(std::uint64_t seed) : generator_(seed) {}

  // The remainder of 64 bits is biased by less than count / 2^64.
  int draw(int count) override { return static_cast<int>(generator_() % count) + 1; }

 private:
  std::mt19937_64 generator_;
};

}  // namespace kovelta
