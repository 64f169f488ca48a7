// The Model tab of the air-handler window: the selection lists and their
// cascade (type, series, size, pipe configuration, coil arrangement, pipe
// entry, filter), the model number, the fluids, the options (heating fluid,
// supplemental electric heat, mixing box, face and bypass damper), the
// voltages and heater kilowatts, and the Submittal tab's documents and
// series picture.
//
// The window owns one ModelTab and calls it where its life needs the tab:
// when it opens, when it restores a stored design, when the Submittal tab
// becomes current. The tab reaches the window's controls, flags and design
// record through the window's public members.
#pragma once

#include <QVariant>

#include <string>

class QComboBox;

namespace vanto::airhandler {

class FrmAirHandler;

class ModelTab {
public:
    explicit ModelTab(FrmAirHandler& window);
    ~ModelTab();
    ModelTab(const ModelTab&) = delete;
    ModelTab& operator=(const ModelTab&) = delete;

    // Opening: the fixed lists filled, nothing selected; the option and
    // electric frames as a new design starts.
    void prepare();

    // Selects an entry of a Model-tab list (-1: none) and runs the list's
    // selection handler once, as the user's choice would.
    void select(QComboBox* list, int index);
    // Runs a list's selection handler directly, whether or not its
    // selection changed.
    void runHandler(QComboBox* list);
    // Ticks or unticks option optsys(index); its click handler runs when the
    // state changes.
    void setOption(int index, bool checked);
    // The coil code (characters 6-10 of a model number) of the catalogue row
    // an entry of CmbPipeSystem carries as its item data.
    std::string GetCModel(const QVariant& id) const;

    // The Submittal tab became current.
    void showSubmittal();

private:
    FrmAirHandler& window_;
};

} // namespace vanto::airhandler
