// The error exit's description, and the one of unusable technical data.
#include "engine/core/calculation_error.h"

namespace vanto::engine {

std::string UnusableTechDataMessage(std::string_view key, std::string_view lacks, std::string_view columns) {
    std::string message = "The technical data of " + std::string(key) + " has " + std::string(lacks);
    if (!columns.empty()) message += " (" + std::string(columns) + ")";
    return message + ".";
}

std::string ColumnAsStored(std::string_view column, const std::optional<std::string>& text) {
    return std::string(column) + (text ? " = " + *text : std::string(" is empty"));
}

void raiseUnusableTechData(std::string_view key, std::string_view lacks, std::string_view columns) {
    throw Error(kAppError, "TechData", UnusableTechDataMessage(key, lacks, columns));
}

Error CalculationError(long number, std::string source, const std::exception& failure) {
    if (const auto* error = dynamic_cast<const Error*>(&failure)) {
        if (error->number() == kErrDivisionByZero)
            return Error(number, std::move(source), std::string(kDivisionByZeroMessage));
        return Error(number, std::move(source), "ERROR :" + error->description());
    }
    return Error(number, std::move(source), std::string("ERROR :") + failure.what());
}

} // namespace vanto::engine
