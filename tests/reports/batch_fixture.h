// A fan-coil project in the main window with the rating service, and the
// designs a batch run works on: rated ones stored as a design window stores
// them, and one that the calculation refuses.
#pragma once

#include "rating/rating_service.h"
#include "shell_fixture.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace vanto::reports {

class BatchTest : public shell::ShellTest {
protected:
    BatchTest();

    // A four-pipe unit with chilled and hot fluids (water unless given),
    // rated at the standard conditions and stored as a new row; its key.
    qint64 storeRated(const char* tag, const char* coolingFluid = "WTR", const char* coolingPercent = "");
    // That unit with the given positions changed (model, systems, fluids),
    // rated and stored likewise; its key. Unless at the standard conditions,
    // it is rated at the conditions and quantities the changes give.
    qint64 storeRatedWith(const std::vector<std::pair<std::size_t, const char*>>& changes,
                          bool standardConditions = true);
    // A design of a model without technical data, stored as it is; its key.
    qint64 storeUnrated(const char* tag);
    // A stored row as texts.
    DesignValues stored(qint64 key);

    rating::RatingService rating{ctx};
};

} // namespace vanto::reports
