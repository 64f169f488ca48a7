// Small window and input helpers that every window uses: loaded-window test,
// placement, font size, clearing and enabling the controls of one container,
// and the key filters of numeric and length-limited text boxes. Placement
// values are in twips (1440 to the inch, 15 to a pixel at 96 dpi).
#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

class QLineEdit;

namespace vanto::shell {

inline constexpr int kTwipsPerPixel = 15;
inline int twips(int value) { return (value + kTwipsPerPixel / 2) / kTwipsPerPixel; }  // to pixels

// The program's loaded windows, in the order they were loaded. The shell
// context owns the one list; windows register themselves when created.
class OpenForms {
public:
    void track(QWidget* form);
    // The 1-based position of a registered, still existing window; 0 when it
    // is not loaded.
    int IsFormLoaded(const QWidget* form);

private:
    QList<QPointer<QWidget>> forms_;
};

// 10-point font on every control except dialogs, menus, pictures and lines.
void SetFormFontSize(QWidget* form);

// Centres the window on its screen, shifted by the offsets (twips).
void CenterFormOnScreen(QWidget* form, int xOffsetTwips, int yOffsetTwips);

// Centres child in parent, only while parent is neither minimized nor
// maximized; otherwise does nothing.
void CenterInParent(QWidget* parent, QWidget* child);

// For every control directly inside the container named containerName:
// text boxes are emptied, lists lose their selection; controls named
// "MDIBKGND" (any case) are skipped.
void ClearContainerInputs(QWidget* form, const QString& containerName);

// Enables or disables every control directly inside the named container.
void EnableContainerControls(QWidget* form, const QString& containerName, bool enabled);

// Key filters on character codes: 0 discards the key.
inline constexpr int kBackspace = 8;
int NumericKeyFilter(int keyAscii);  // digits, "." and backspace; otherwise beeps
int LimitTextLength(int maxLength, const QLineEdit* box, int keyAscii);

// Applies a filter to every key typed into the box; a numeric box also
// refuses whole a paste or drop that holds a character no key could type, a
// length-limited one a paste or drop that does not fit (typed_edits.h:
// neither limit touches a text the program puts in).
void installNumericKeyFilter(QLineEdit* box);
// The same for a number that may be negative (an outdoor winter
// temperature): a minus passes as the first character, once.
void installSignedNumericKeyFilter(QLineEdit* box);
void installTextLengthLimit(QLineEdit* box, int maxLength);

// Selects all of a text box's text; focus handlers call it.
void SelectAllText(QLineEdit* box);
// Selects the text whenever the box gets the focus.
void installSelectAllOnFocus(QLineEdit* box);

} // namespace vanto::shell
