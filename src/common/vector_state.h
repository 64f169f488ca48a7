// The processor's vector registers before long runs of arithmetic. Qt's
// hashing of a text (every QHash lookup by a string: a bound parameter's
// name, a measured width kept by its text) runs 256-bit AVX instructions on
// processors that have them and returns with the upper halves of the
// registers in use. Until something clears them, every SSE instruction of
// code built for the baseline x86-64, ours and the C library's mathematics
// alike, pays for those halves: measured here, a pow() took ten times as
// long, and a batch run of ratings twice as long, after a single lookup.
//
// clearUpperVectorState() clears them (VZEROUPPER) where the processor has
// AVX, and does nothing elsewhere. No value changes: code built for SSE
// keeps nothing in the upper halves. Only the time of what follows does.
#pragma once

namespace vanto {

void clearUpperVectorState();

} // namespace vanto
