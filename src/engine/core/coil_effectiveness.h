// Effectiveness of a coil between air and a fluid from its transfer units
// and the ratio of the air's to the fluid's capacity rate: cross flow for
// one or two rows, counter flow for more.
#pragma once

namespace vanto::engine {

// rows ≤ 2: (1 − e^(−C(1 − e^(−NTU)))) / C; more rows: NTU / (1 + NTU) when
// C is exactly 1, else (1 − E) / (1 − C·E) with E = e^(−NTU(1 − C)); both
// 1 − e^(−NTU) when C is 0.
double CoilEffectiveness(float rows, double capacityRatio, double ntu);

} // namespace vanto::engine
