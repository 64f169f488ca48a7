// The open project as the design windows see it: what they read of the job
// window and the few things they may ask of it. The job window implements it;
// the design windows never reach its controls.
#pragma once

#include "common/project_kinds.h"
#include "common/project_state.h"

#include <QtGlobal>

namespace vanto::shell {

class JobSession {
public:
    virtual ~JobSession() = default;

    // The job's unit system and product family.
    virtual UnitSystem units() const = 0;
    virtual Family family() const = 0;

    // The job fields into the project's job values (JobData order, notes
    // token-encoded). Raises error 3000 with the source "Save job" and the
    // date message when the job date is not a date.
    virtual void InitializeJobInfo() = 0;

    // Whether the design list of the job's family held rows at its last
    // refresh.
    virtual bool hasDesigns() const = 0;
    // The current row of the design list on show: its key, and its values as
    // texts (column 0 the key). Raise error 6160 when the list has no current
    // row.
    virtual qint64 currentDesignKey() const = 0;
    virtual DesignValues currentDesignValues() const = 0;

    // Locks the family and the unit system: a design of the project is stored.
    virtual void lockFamilyAndUnits() = 0;
};

} // namespace vanto::shell
