#pragma once

#include "datafiles/transaction.h"
#include "datafiles/units.h"

namespace kovelta {

// From the other system into `to`, to the nearest whole number.
double converted_mass(double value, unit_system to);
double converted_distance(double value, unit_system to);
double converted_height(double value, unit_system to);

/// Converts the body weights, loads and distances of every history and routine.
void convertunitsfunction(transaction& files, unit_system to);

}  // namespace kovelta
