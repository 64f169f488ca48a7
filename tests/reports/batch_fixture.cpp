/*
 * Gives batch tests a new project and rows in its FileData table: a four-pipe fan coil rated by
 * the rating service from the project state, the same unit with given positions changed, and a
 * design of a model without technical data stored unrated. Each returns the row's key, which
 * stored() reads back as texts.
 */
#include "batch_fixture.h"

#include "common/project_tables.h"
#include "support/design_values.h"

namespace vanto::reports {

BatchTest::BatchTest() {
    // The project is made before the refresh is fired.
    newProject();
    fireRefresh();
}

qint64 BatchTest::storeRated(const char* tag, const char* coolingFluid, const char* coolingPercent) {
    return storeRatedWith({{fd::Tag, tag}, {fd::CFluid, coolingFluid}, {fd::CFluidP, coolingPercent}});
}

qint64 BatchTest::storeRatedWith(const std::vector<std::pair<std::size_t, const char*>>& changes,
                                 bool standardConditions) {
    ProjectState& state = ctx.state();
    state.designValues = testing::designWith({{fd::Model, "QNT08-B-1-B"}, {fd::QTY, "1"},      {fd::SPD, "High"},
                                              {fd::System1, "CW"},        {fd::CFluid, "WTR"}, {fd::System2, "HW"},
                                              {fd::HFluid, "WTR"},        {fd::ESP, "0"},      {fd::MVolt, "115"},
                                              {fd::Filter, "STD"},        {fd::CRow, "3"},     {fd::HRow, "1"}});
    // The changes are applied after the base design is set, so they replace its texts, for example
    // the tag.
    for (auto [position, text] : changes) state.designValues[position] = text;
    // Set before DesignCalculations.
    state.NewDesign = standardConditions;
    rating.DesignCalculations();
    // The row is saved only after rating, so it carries the calculation's results.
    return ctx.store().saveDesign(ProjectTable::FileData, state.designValues, 0);
}

qint64 BatchTest::storeUnrated(const char* tag) {
    return ctx.store().saveDesign(
        ProjectTable::FileData,
        testing::designWith({{fd::Tag, tag}, {fd::Model, "QNT99-B-1-D"}, {fd::SPD, "High"}, {fd::System1, "CW"},
                             {fd::CFluid, "WTR"}, {fd::CDBE, "80"}, {fd::CWBE, "67"}, {fd::CWE, "45"},
                             {fd::CRow, "3"}, {fd::Filter, "STD"}}),
        0);
}

DesignValues BatchTest::stored(qint64 key) { return ctx.store().readDesign(ProjectTable::FileData, key); }

} // namespace vanto::reports
