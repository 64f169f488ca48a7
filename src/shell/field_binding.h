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
//       {"TxtQty", fd::QTY, FieldKind::Number, bind::In},
//       {"TxtCDBE", fd::CDBE, FieldKind::Number, bind::In | bind::Show, AnyCooling, Display::Fmt,
//        "Label3_4", UnitCaption::UnitTemp},
//   };
//   FieldBinder binder(controls, kBindings);
//   binder.write(bind::In, values, [&](int when) { return when != AnyCooling || coolingChosen(); });
#pragma once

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
};

// How a number is shown in its control.
enum class Display {
    AsStored,        // the record's text unchanged
    Fmt,             // one decimal in English ("##.0"), two in Metric ("##.00")
    FmtPlusOne,      // one decimal more than Fmt (pressure drops)
    WholeInEnglish,  // no decimals in English ("##0"), Fmt in Metric (air flow, face velocity)
    OneDecimal,      // "##.0" in either unit system
    TwoDecimals,     // "##.00" in either unit system
    WaterFlow,       // "##.0" in English (GPM), "##.000" in Metric: litres per second are small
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
};

// The text a display format shows for a record's text: "" stays "".
QString displayText(const std::string& recordText, Display display, UnitSystem units);

// The record's text for a control's text of a kind.
std::string recordText(const QString& controlText, FieldKind kind);

class FieldBinder {
public:
    // Whether a condition of the window holds now.
    using Condition = std::function<bool(int when)>;

    // Every named control and label must be in controls (else the
    // application error names the first missing one). The table is kept by
    // reference: a window's table has static storage.
    FieldBinder(const Controls& controls, std::span<const FieldBinding> table);

    // The entries of a direction whose condition holds, control into record,
    // in table order. The record grows to hold every position written.
    void write(unsigned direction, std::vector<std::string>& record, const Condition& holds) const;
    // The Show entries whose condition holds, record into control.
    void show(const std::vector<std::string>& record, UnitSystem units, const Condition& holds) const;
    // The same for the entries of one control only.
    void show(const char* control, const std::vector<std::string>& record, UnitSystem units,
              const Condition& holds) const;
    // The unit captions of the entries whose condition holds.
    void setUnitCaptions(UnitSystem units, const Condition& holds) const;

    // Every condition holds.
    static bool always(int) { return true; }

private:
    struct Bound {
        const FieldBinding* binding;
        QWidget* control;
        QLabel* unitLabel;
    };
    void show(const Bound& b, const std::vector<std::string>& record, UnitSystem units) const;
    std::vector<Bound> bound_;
};

} // namespace vanto::shell
