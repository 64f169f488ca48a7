// The job's unit system, as every engine, the store and the windows code it.
#pragma once

namespace vanto {

enum class UnitSystem { English, Metric };

} // namespace vanto
