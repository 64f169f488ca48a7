// The air handler's values at the points where the engines' coil ratings
// differ (see engine::CoilRatingRules), from the unit's series, size and
// rows. The cooling coil: no early dew-point test (its own first estimate
// and fluid check come before the core), the size's capacity factor on the
// converged capacity (× 1.05 more for exactly 6 rows) and on a dry coil's
// sensible capacity, the size's pressure-drop factor on the fluid pressure
// drop, 0.7 of the connection loss at size 80, and wet air pressure-drop
// factors 1, 0.95, 0.9 and 0.87 by sensible heat ratio. The hot-water coil,
// rated with the properties of the fluid the design names: 1.12 of its
// capacity, a tube-side film of its own for every pass, the header loss
// whatever its circuits, the size's pressure-drop factor, and YUN units
// ÷ 2.5.
#pragma once

#include "airhandler_engine/coil_configuration.h"
#include "engine/core/coil_rules.h"

namespace vanto::airhandler {

engine::CoilRatingRules CoolingRatingRules(const ModelPieces& model, const CoolingCoil& coil);

engine::CoilRatingRules HeatingRatingRules(const ModelPieces& model, const SizeFactors& factors);

} // namespace vanto::airhandler
