#include "common/error.h"

namespace vanto {

Error::Error(long number, std::string source, std::string description)
    : std::runtime_error(description),
      number_(number),
      source_(std::move(source)),
      description_(std::move(description)) {}

Error Error::rethrownAs(long number, std::string source) const {
    return Error(number, std::move(source), description_);
}

void raiseDivisionByZero(const std::string& source) {
    throw Error(kErrDivisionByZero, source, "Division by zero");
}

void raiseOverflow(const std::string& source) {
    throw Error(kErrOverflow, source, "Overflow");
}

void raiseInvalidCall(const std::string& source) {
    throw Error(kErrInvalidCall, source, "Invalid procedure call or argument");
}

void raiseTypeMismatch(const std::string& source) {
    throw Error(kErrTypeMismatch, source, "Type mismatch");
}

void raiseInvalidUseOfNull(const std::string& source) {
    throw Error(kErrInvalidUseOfNull, source, "Invalid use of Null");
}

} // namespace vanto
