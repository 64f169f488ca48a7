// Loading of one TechData row into the engine state.
#include "engine/load_tech_data.h"

#include "common/error.h"

#include <exception>
#include <utility>

namespace vanto::engine {

bool LoadTechDatafromDB(std::string_view key, EngineState& state, const TechDataSource& source) {
    TechDataRow row;
    bool found = false;
    try {
        found = source.findTechData(key, row);
    } catch (const Error& e) {
        throw e.rethrownAs(kAppError, "LoadTechDatafromDB");
    } catch (const std::exception& e) {
        throw Error(kAppError, "LoadTechDatafromDB", e.what());
    }
    if (!found) {
        for (auto& text : state.TechValues) text.clear();
        state.TechNulls.fill(false);
        state.TechValuesLoaded = false;
        return false;
    }
    for (std::size_t i = 0; i < kTechDataColumns; ++i) {
        state.TechNulls[i] = !row[i];
        if (row[i])
            state.TechValues[i] = std::move(*row[i]);
        else
            state.TechValues[i].assign(1, '0');
    }
    state.TechValuesLoaded = true;
    return true;
}

} // namespace vanto::engine
