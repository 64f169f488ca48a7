// The error exit's description.
#include "engine/core/calculation_error.h"

namespace vanto::engine {

Error CalculationError(long number, std::string source, const std::exception& failure) {
    if (const auto* error = dynamic_cast<const Error*>(&failure)) {
        if (error->number() == kErrDivisionByZero)
            return Error(number, std::move(source), std::string(kDivisionByZeroMessage));
        return Error(number, std::move(source), "ERROR :" + error->description());
    }
    return Error(number, std::move(source), std::string("ERROR :") + failure.what());
}

} // namespace vanto::engine
