// The program's one error type: a number, the routine that raised it and a
// user-ready description. Window commands catch it at their boundary and show
// the description; inner routines raise it with their own name as source.
#pragma once

#include <stdexcept>
#include <string>

namespace vanto {

// Base of user-defined error numbers (hexadecimal 80040000).
inline constexpr long kUserErrorBase = -2147221504L;
// Number raised by the store, the work file, the text helpers, the fluid
// properties and the engine's input loading.
inline constexpr long kAppError = kUserErrorBase + 1000;
// Number that the program's own routines raise: the fan-coil and terminal
// engine's error exit, the job information and the project saves.
inline constexpr long kRoutineError = 3000;

// Run-time error numbers that the arithmetic and conversion rules raise.
inline constexpr long kErrInvalidCall = 5;
inline constexpr long kErrOverflow = 6;
inline constexpr long kErrDivisionByZero = 11;
inline constexpr long kErrTypeMismatch = 13;
inline constexpr long kErrInvalidUseOfNull = 94;

// A write the disk had no room for: the project database's disk is full.
// The store raises it with a description that names the file; the commands
// that stop on it tell it from other failures by this number.
inline constexpr long kErrDiskFull = 61;

// A position beyond the end of a record.
inline constexpr long kErrSubscriptOutOfRange = 9;
// A design list without a current row to read.
inline constexpr long kErrNoDataInGrid = 6160;

class Error : public std::runtime_error {
public:
    Error(long number, std::string source, std::string description);

    long number() const noexcept { return number_; }
    const std::string& source() const noexcept { return source_; }
    const std::string& description() const noexcept { return description_; }

    // The same failure raised again under another number and source, as the
    // routines do that catch everything inside them.
    Error rethrownAs(long number, std::string source) const;

private:
    long number_;
    std::string source_;
    std::string description_;
};

// The run-time errors, with their standard descriptions.
[[noreturn]] void raiseDivisionByZero(const std::string& source = {});
[[noreturn]] void raiseOverflow(const std::string& source = {});
[[noreturn]] void raiseInvalidCall(const std::string& source = {});
[[noreturn]] void raiseTypeMismatch(const std::string& source = {});
[[noreturn]] void raiseInvalidUseOfNull(const std::string& source = {});
[[noreturn]] void raiseSubscriptOutOfRange(const std::string& source = {});

} // namespace vanto
