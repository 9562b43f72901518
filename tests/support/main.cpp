/*
 * Enters the samples' time zone before any test runs.
 */
#include <gmock/gmock.h>

#include "support/sample_data.h"

int main(int argc, char** argv) {
  kovelta::sample::enter_time_zone();
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
