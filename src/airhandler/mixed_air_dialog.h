// "Mixed Air": the modal dialog that edits the mixing columns of the
// air-handler window's design row: the summer and winter outside-air shares,
// each with a slider and the return-air share beside it, and the return-air
// and outside-air temperatures. It writes only into the row in memory, and
// only on OK; the window stores the row when it saves the design. Every edit
// of a box, the sliders' included, marks the window's results out of date.
// A share and its slider follow each other both ways, and the return-air
// share beside them follows at once.
// The winter conditions are open only for a unit that heats (heating fluid
// or supplemental electric heat); otherwise they read 0. OK refuses, naming
// the box as the dialog's captions do, a box of the conditions in use that
// is empty or holds no number, and a share outside 0 to 100 percent (the
// sliders' range; a share box takes every key, so the user sees what was
// typed); then a summer air whose wet bulb lies above its dry bulb. A row
// that holds such a value or air opens with the focus in its box; typed
// values are stored as their numbers. The temperatures show in the window's
// decimals, the row's own numbers held behind them (shell/held_values.h),
// so OK stores what the boxes stand for; what the user typed shows as
// typed, also at the next opening while its column still holds it.
#pragma once

#include "airhandler/mixed_air.h"
#include "common/project_state.h"
#include "common/unit_system.h"
#include "shell/control_table.h"
#include "shell/held_values.h"

#include <QDialog>

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace vanto::airhandler {

class FrmAirHandler;

// What the user typed into the dialog's boxes at its last OK, by column,
// in the units typed in.
using MixedAirTyped = std::map<std::string, shell::BoxEntry, std::less<>>;

// The refusal of a summer mix (outside-air share in percent, return and
// outside air dry and wet bulbs, in the dialog's units) that fogs; "" when
// it does not.
using MixFogCheck = std::function<std::string(double outsidePct, double rdbe, double rwbe, double odbe, double owbe)>;

class FrmMixAir : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog on the row (its Load event): centred on the screen,
    // then in mainWindow while that is in its normal state; the row's eight
    // columns in the boxes, the temperatures' unit (the row's, the job's)
    // beside them; the winter frame open when `heats`; the sliders at the
    // shares. clearOutput runs for every later change of a box (the window's
    // ClearOutput(False)). typed (when given): what was typed at the last
    // OK; a box whose column still holds that number shows the text typed,
    // and OK keeps what is typed now. fogCheck (when given): OK refuses a
    // summer mix that fogs.
    FrmMixAir(QWidget* mainWindow, DesignValues& row, UnitSystem units, bool heats,
              std::function<void()> clearOutput, MixedAirTyped* typed = nullptr, MixFogCheck fogCheck = {});
    ~FrmMixAir() override;

    const shell::Controls& controls() const { return controls_; }

    // OK: the boxes into the row's columns (numbers by the text-to-number
    // rule), then the dialog closes. Refused in "Error in Calculation"
    // instead, the dialog open with the focus in the box: a value it cannot
    // take (mixed_air.h, mixedAirValueRefusal; the winter boxes only for a
    // unit that heats), a summer air that cannot be (its wet bulb), a
    // summer mix that fogs (the fresh-air share). Cancel: closes.
    void cmdOK_Click();
    void cmdCancel_Click();

private:
    // A handler's body inside the command boundary, titled as the dialog.
    void run(const std::function<void()>& body);
    void SetWinterConditionEnabled(bool heats);
    void positionSlider(const char* slider, const char* share, const char* returnAir);
    void sliderChanged(int position, const char* share, const char* returnAir);
    // The refusal of the first box in use that holds a value the mixing box
    // cannot take: the focus in that box, its text selected; nothing when
    // none.
    std::optional<std::string> focusRefusedValue();
    // The summer air of the boxes whose wet bulb lies above its dry bulb:
    // the focus in that wet bulb, its text selected; nothing when none.
    std::optional<SummerAir> focusImpossibleAir();

    // The typed texts of the last OK back into their boxes; on OK, kept.
    void showTyped();
    void keepTyped();

    DesignValues& row_;
    UnitSystem units_;
    bool heats_;
    MixedAirTyped* typed_;
    std::function<void()> clearOutput_;
    MixFogCheck fogCheck_;
    shell::Controls controls_;
    bool bLoading_ = false;
};

// Click of the window's mixed-air buttons: the first time for the row
// (bMASet false) its mixing columns get their starting values in the job's
// units and bMASet is set; then the dialog edits the row and the call
// returns once it has closed. The starting values stay in the row when the
// dialog is cancelled.
void openMixedAir(QWidget* mainWindow, DesignValues& row, bool& bMASet, UnitSystem units, bool heats,
                  const std::function<void()>& clearOutput, MixedAirTyped* typed = nullptr,
                  const MixFogCheck& fogCheck = {});

// The same for the air-handler window: its row and bMASet, the job's units,
// the winter conditions open while "Heating Fluid" or "Supplemental Electric
// Heat" is ticked, edits reported to the window (ClearOutput(False): its
// results follow the airs its row holds), what the user typed kept by the
// window for the next opening, a summer mix that fogs refused at the
// window's altitude; once it has closed, the window's entering-air boxes
// show the mix it left (showMixedAir), and its results stay only while the
// row holds the airs they were rated with.
void showMixedAirDialog(FrmAirHandler& window);

} // namespace vanto::airhandler
