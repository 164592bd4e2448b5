// A record as the stepwise ride leaves it, for the tests of what the panel makes of one.
#pragma once

#include <cstdint>

#include "record/ride_record.h"

namespace testing_support {

// The rest row and the stops of seconds 1 to last, at the rider's places the ride passes them.
inline record::RideRecord StepsTo(std::int32_t last) {
  record::RideRecord r;
  r.ObserveRiderLeft(3700);
  for (std::int32_t k = 1; k <= last; ++k) r.ObserveRiderLeft(10 * (382 + 25 * k));
  return r;
}

}  // namespace testing_support
