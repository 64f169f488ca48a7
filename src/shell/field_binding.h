// Field bindings: each window declares, in one table, which control shows
// which position of its record (DesignValues, the job values, an air
// handler's row), of which kind, in which direction, under which of the
// window's conditions, in which display format and with which unit caption
// beside it. One binder reads the table: it moves values from the controls
// into the record (numbers through the text-to-number rule and the one
// number formatter, texts as they stand), shows the record in the controls
// and sets the unit captions. What the table cannot say (a list chosen by a
// code, an option button) stays in the window's rules.
//
// A binding of a design window:
//
//   enum When { Always, AnyCooling };
//   constexpr FieldBinding kBindings[] = {
//       {"TxtQty", fd::QTY, FieldKind::NumberOrEmpty, bind::In},
//       {"TxtCDBE", fd::CDBE, FieldKind::Number, bind::In | bind::Show, AnyCooling, Display::Fmt,
//        "Label3_4", UnitCaption::UnitTemp},
//   };
//   FieldBinder binder(controls, kBindings);
//   binder.write(bind::In, values, [&](int when) { return when != AnyCooling || coolingChosen(); });
#pragma once

#include "common/metric_units.h"
#include "common/unit_system.h"
#include "shell/control_table.h"
#include "shell/unit_labels.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace vanto::shell {

// The kind of the value in the record.
enum class FieldKind {
    Text,    // the control's text as it stands
    Number,  // the number the text begins with (0 when none), in the one number format
    // As Number, but a box left empty (or blank) gives no value, which the
    // store keeps as Null: a value the user may leave out, as the quantity
    // of units, is never given as 0.
    NumberOrEmpty,
};

// How a number is shown in its control.
enum class Display {
    AsStored,        // the record's text unchanged
    Fmt,             // one decimal in English ("#0.0"), two in Metric ("#0.00")
    FmtPlusOne,      // one decimal more than Fmt (pressure drops)
    WholeInEnglish,  // no decimals in English ("##0"), Fmt in Metric (air flow, face velocity)
    OneDecimal,      // "#0.0" in either unit system
    TwoDecimals,     // "#0.00" in either unit system
    WaterFlow,       // a computed fluid flow: "#0.0" in English (GPM), "#0.000" in Metric (litres
                     // per second are small: a fan coil's 0.175 L/s, not 0.18)
    EnteredWaterFlow,  // an entered fluid flow: as WaterFlow; one the user typed with every further
                       // decimal typed, as the design list and the sheets show a typed flow
};

// Directions of a binding, or-ed together.
namespace bind {
enum : unsigned {
    In = 1u << 0,    // InitializeInputs: control into the record
    Out = 1u << 1,   // InitializeOutputs: a shown result into the record
    Show = 1u << 2,  // LoadPerformance: record into the control
};
}

struct FieldBinding {
    const char* control;     // a text box or a list
    std::size_t position;    // in the record
    FieldKind kind;
    unsigned directions;
    int when = 0;            // the window's condition; 0: always
    Display display = Display::AsStored;
    const char* unitLabel = "";  // the caption beside the value; "" for none
    UnitCaption unit = UnitCaption::None;
    // What an entered value measures: a switch of the job's units converts
    // the control's number (Quantity::None: left alone).
    Quantity quantity = Quantity::None;
};

// Every display shows a number below 1 with its leading zero ("0.175").

// The pattern of a display in a unit system; "" for AsStored.
std::string displayPattern(Display display, UnitSystem units);

// The text a display format shows for a record's text: "" stays "".
QString displayText(const std::string& recordText, Display display, UnitSystem units);

// The display pattern of a fluid flow: GPM with englishDecimals, litres per
// second with three; an entered flow adds optional places for what the user
// typed beyond them. leadingZero: "#0.00" rather than "##.00".
std::string fluidFlowPattern(UnitSystem units, bool entered, int englishDecimals = 1, bool leadingZero = true);

// Puts a record's text into an editable list: a number one of its entries
// stands for shows as that entry (".10" for 0.1 in a list of ".05", ".10",
// ...), any other text as it is.
void setListText(QComboBox* list, const QString& text);

// The record's text for a control's text of a kind.
std::string recordText(const QString& controlText, FieldKind kind);

class FieldBinder {
public:
    // Whether a condition of the window holds now.
    using Condition = std::function<bool(int when)>;
    // Whether the record's value at a position is one the user typed (not
    // one a rating worked out). An input box (a control that an In entry
    // writes to the same position) of an entered fluid flow that does not
    // stand for the record's number yet shows a typed flow whole and held as
    // the user's, any other in WaterFlow's decimals; a box that stands for
    // it keeps it as it is (held_values.h: showNumber). Without it, an
    // entered flow counts as typed.
    using Entered = std::function<bool(std::size_t position)>;

    // Every named control and label must be in controls (else the
    // application error names the first missing one). The table is kept by
    // reference: a window's table has static storage.
    FieldBinder(const Controls& controls, std::span<const FieldBinding> table);

    // The entries of a direction whose condition holds, control into record,
    // in table order; a text box's number is the one it stands for
    // (held_values.h: unrounded while it shows what the program put there).
    // The record grows to hold every position written.
    void write(unsigned direction, std::vector<std::string>& record, const Condition& holds) const;
    // The Show entries whose condition holds, record into control: a text
    // box shows its number in its display's decimals, held unrounded
    // (held_values.h), and a number the user typed, still standing in the
    // record, as typed.
    void show(const std::vector<std::string>& record, UnitSystem units, const Condition& holds,
              const Entered& entered = {}) const;
    // The same for the entries of one control only (a list switched the
    // quantity the box beside it holds).
    void show(const char* control, const std::vector<std::string>& record, UnitSystem units,
              const Condition& holds, const Entered& entered = {}) const;
    // The positions the In entries whose condition holds write, in table order.
    std::vector<std::size_t> inputPositions(const Condition& holds) const;
    // Whether the number the last In entry whose condition holds writes to
    // the position is the user's (a text box's typedByUser; a list's text
    // and an empty position count as typed).
    bool typedInput(std::size_t position, const Condition& holds) const;
    // The unit captions of the entries whose condition holds.
    void setUnitCaptions(UnitSystem units, const Condition& holds) const;
    // The job's units switched: each control whose entries name a quantity
    // shows its number in the new units (convertEntry), by the last such
    // entry whose condition holds (table order, as the captions), in that
    // entry's display pattern for the new units.
    void convertEntries(UnitSystem from, UnitSystem to, const Condition& holds) const;

    // Every condition holds.
    static bool always(int) { return true; }

private:
    struct Bound {
        const FieldBinding* binding;
        QWidget* control;
        QLabel* unitLabel;
        bool input;  // an In entry writes this control's text to the same position
    };
    void show(const Bound& b, const std::vector<std::string>& record, UnitSystem units,
              const Entered& entered) const;
    std::vector<Bound> bound_;
};

} // namespace vanto::shell
