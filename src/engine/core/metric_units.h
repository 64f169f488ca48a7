// The engines' Metric factors: those of the whole program (common), under
// the engine's own name for them.
#pragma once

#include "common/metric_units.h"

namespace vanto::engine {
namespace metric = ::vanto::metric;
} // namespace vanto::engine
