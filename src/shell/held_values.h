// The numbers behind the number boxes of the design windows. A number the
// program puts into a box (a stored design's value, a rating's result, a
// standard condition, a unit conversion) shows rounded to the box's
// decimals, and the box holds the number itself: while the box still shows
// that text, the record takes the held number, not the rounded text, so a
// rating of a reopened design reads the stored values and a Save without a
// change stores the row as it was. A number the user typed holds nothing:
// it is its text, and shows as typed (every digit typed, in at least the
// box's decimals: "26.675" stays, "60" shows "60.0"). A number the user
// typed that the program shows again (a stored design's typed fluid flow)
// shows so too, held, and stays the user's: a rating and a save know a
// typed number from one the program worked out (typedByUser), and a flow
// is stored and printed as the one or the other.
//
// A switch of the job's units converts either kind: the box shows the
// converted number rounded and holds it unrounded; back in the units the
// box's value was typed or first shown in, it shows that text again and
// stands for that number again.
//
// What a box holds is kept on the box itself, so an edit of the user's, or
// any text put in by other means, leaves it holding nothing. Lists, texts
// and which quantity a box holds are the field bindings' (field_binding.h)
// and the windows'.
#pragma once

#include "common/metric_units.h"
#include "common/unit_system.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <string>
#include <vector>

class QLineEdit;

namespace vanto::shell {

// What a box stands for, taken out to be put back later (a quantity list
// switched the box to its other quantity and back): the text typed or first
// shown, the units of that text, and the number behind it when the program
// showed it (none: the user typed it), with whether that shown number is one
// the user typed (showTyped).
struct BoxEntry {
    QString text;
    UnitSystem units = UnitSystem::English;
    std::optional<double> value;
    bool typed = false;
};

// The program shows a number it worked out (a rating's, a conversion's, a
// standard condition, a stored design's): in the pattern's decimals
// (number_pattern.h; "" shows it as the one number format writes it), held.
void showHeld(QLineEdit* box, double value, UnitSystem units, const std::string& pattern);

// The program shows a number the user typed (a stored design's typed flow):
// every digit, in at least the pattern's decimals (typedPattern), held, and
// the user's (typedByUser).
void showTyped(QLineEdit* box, double value, UnitSystem units, const std::string& pattern);

// A record's number into a box whose decimals the pattern gives. A box that
// stands for that number already keeps it as it is: what the user typed
// stays typed, every digit of it shown (typedPattern of the pattern); a
// number held keeps its origin (a switch back to the units it was typed in
// still shows the typed text) and, held in these units, shows again as it
// was shown: a number the program worked out in the pattern, one the user
// typed whole. Any other box shows the number held: whole and the user's
// when `typed` says the record's number is one the user typed (showTyped),
// else in the pattern (showHeld). An empty record text empties the box.
void showNumber(QLineEdit* box, const std::string& recordText, UnitSystem units, const std::string& pattern,
                bool typed = false);

// The number behind the box's text while it shows what the program put
// there (unedited); none for a text the user typed.
std::optional<double> heldValue(const QLineEdit* box);

// The record's text of the number a box stands for: the held number, else
// the number its text begins with (0 for none), in the one number format.
std::string boxNumber(const QLineEdit* box);

// The number the box stands for, as the checks of a gesture read it: the
// held number, else the number its text is (common/numtext.h: numberValue,
// a size beyond a single's read as the largest); none for a text that is no
// number, the empty text included.
std::optional<double> boxValue(const QLineEdit* box);

// Whether the number the box stands for is the user's: a text typed (or any
// text the program did not show as a number), or a typed number the program
// shows again; not a number the program worked out, converted or showed
// from its own record.
bool typedByUser(const QLineEdit* box);

// What the box stands for now, in the units it is shown in.
BoxEntry boxEntry(const QLineEdit* box, UnitSystem units);

// An entry into a box shown in `units`: in its own units its text (and its
// number held, if the program showed it), else its number converted and
// shown in the pattern, held and no longer the user's; a switch back to its
// units then shows its text again, the user's if it was.
void showEntry(QLineEdit* box, const BoxEntry& entry, Quantity quantity, UnitSystem units,
               const std::string& pattern);

// A switch of the job's units: the number the box stands for, from `from`
// units into `to`, shown in the pattern (showEntry). An empty text, or one
// that is no number, stays as it is; so does a box of Quantity::None.
void convertEntry(QLineEdit* box, Quantity quantity, UnitSystem from, UnitSystem to, const std::string& pattern);

// A twin box given its twin's text: it stands for what the twin stands for.
void copyEntry(const QLineEdit* from, QLineEdit* to);

// All a box shows and stands for: its text, whether the user edited it and
// the number held behind it, taken to put the box back exactly as it was (a
// gesture that returned the window to what was rated).
struct BoxState {
    QString text;
    bool modified = false;
    std::vector<QVariant> held;
};
BoxState boxState(const QLineEdit* box);
// The box as it was taken; its text is set only where it differs.
void restoreBoxState(QLineEdit* box, const BoxState& state);

} // namespace vanto::shell
