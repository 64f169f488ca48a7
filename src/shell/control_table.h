// Windows as tables: each window declares its controls (name, kind, caption,
// container, place in twips and a few looks) in one table, and buildForm
// makes them. The builder parents each control by its container's name,
// places it, gives the window its font (controls with a font of their own
// keep it), installs the key filters of numeric and length-limited text
// boxes and the select-all of focused ones, holds what is typed into every
// text box to its length (never what the program puts in: typed_edits.h),
// and sets the tab order to the table's order. Windows then wire their
// handlers to the built controls by name.
//
// The keyboard goes through the controls in table order: a table lists each
// frame's controls in the order the user fills them. Tab passes over what
// the user cannot change: a read-only box (locked by the table or later by
// the window) takes the focus only by a click, which selects its text to
// copy; a hidden or disabled control takes none; of a group of option
// buttons only the chosen one is a stop (the arrow keys move within it).
//
// A tiny window, as a design window's table reads:
//
//   constexpr ControlSpec kControls[] = {
//       {"SSTMain", ControlKind::Tabs, "", "", {0, 0, 6000, 4000}},
//       {"TabModel", ControlKind::TabPage, "Model", "SSTMain", {}},
//       {"FraModel", ControlKind::GroupBox, "Unit", "TabModel", {120, 120, 5000, 1500}},
//       {"lblQty", ControlKind::Label, "Quantity", "FraModel", {120, 300, 1200, 255}},
//       {"TxtQty", ControlKind::TextBox, "", "FraModel", {1440, 300, 900, 285}, look::Numeric | look::SelectAll},
//       {"TxtUnitTag", ControlKind::TextBox, "", "FraModel", {1440, 720, 1500, 285}, look::SelectAll, 10},
//   };
//   constexpr FormSpec kForm{"FrmSample", "Sample Unit", 6000, 4000, kControls};
//   Controls controls = buildForm(this, kForm);
//   controls.text("TxtQty")->setText("1");
//
// Names follow the windows' own (control arrays as "Name_0", "Name_1", ...).
#pragma once

#include <QHash>
#include <QString>

#include <span>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSlider;
class QTabWidget;
class QTableView;
class QWidget;

namespace vanto::shell {

enum class ControlKind {
    Frame,         // a plain container
    GroupBox,      // a container with a caption
    Label,         // a caption
    TextBox,       // a one-line text box
    TextArea,      // a multi-line text box with a vertical scroll bar; Tab moves on
    List,          // a drop-down list (nothing selected until code or the user selects)
    EditableList,  // a drop-down list with its own edit box
    ListBox,       // a list of text lines, one selectable at a time (the window gives it its model)
    OptionButton,  // one option of a group (the buttons of one container exclude each other)
    CheckBox,
    Button,
    Tabs,          // a tabbed dialog
    TabPage,       // a page of the Tabs named as its container; the caption is the tab's
    Picture,       // an image
    Slider,        // a horizontal slider (the window gives it its range)
    Grid,          // a data grid (the window gives it its model)
};

// Looks and behaviours of a control, or-ed together.
namespace look {
enum : unsigned {
    Numeric = 1u << 0,      // keys pass NumericKeyFilter: digits, "." and backspace; a paste holding
                            // anything else is refused whole
    SelectAll = 1u << 1,    // the text is selected when the box gets the focus
    Locked = 1u << 2,       // read-only
    Hidden = 1u << 3,       // not visible until the window shows it
    Disabled = 1u << 4,
    DarkBlue = 1u << 5,     // a container on dark blue (0, 0, 192) with white captions
    CaptionFont = 1u << 6,  // "Times New Roman" 9.75 points, bold
    FooterFont = 1u << 7,   // "Arial" 9 points, bold italic
    Centered = 1u << 8,     // a caption centred in its place
    Boxed = 1u << 9,        // a caption with a box around it
    FormFont = 1u << 10,    // the window's font, also inside a container with a font of its own
    Signed = 1u << 11,      // with Numeric: a minus may lead the number
};
}

// Left and top inside the container, width and height; twips.
struct Twips {
    int left = 0, top = 0, width = 0, height = 0;
};

struct ControlSpec {
    const char* name;      // the control's name (its objectName)
    ControlKind kind;
    const char* caption;   // labels, buttons, options, frames and tab pages; "" for none
    const char* parent;    // the container's name; "" for the window itself
    Twips place;           // ignored for tab pages
    unsigned looks = 0;
    int maxLength = 0;     // text boxes: keys beyond this length are dropped (LimitTextLength), and a
                           // paste past it is refused (typed_edits.h); 0: typing stops at the usual length.
                           // A text the program puts in is never cut.
};

struct FormSpec {
    const char* name;      // the window's name (its objectName)
    const char* caption;   // the window's caption
    int width, height;     // twips
    std::span<const ControlSpec> controls;
};

// The built controls of a window, by name. The typed getters raise the
// application error when the name is missing or of another kind: a table and
// the code that uses it disagree.
class Controls {
public:
    QWidget* find(const QString& name) const { return byName_.value(name); }
    QWidget* widget(const char* name) const;

    QLabel* label(const char* name) const;
    QLineEdit* text(const char* name) const;
    QPlainTextEdit* textArea(const char* name) const;
    QComboBox* list(const char* name) const;
    QListView* listBox(const char* name) const;
    QRadioButton* option(const char* name) const;
    QCheckBox* check(const char* name) const;
    QPushButton* button(const char* name) const;
    QGroupBox* groupBox(const char* name) const;
    QTabWidget* tabs(const char* name) const;
    QSlider* slider(const char* name) const;
    QTableView* grid(const char* name) const;

    // The controls that can take the focus, in table order.
    const std::vector<QWidget*>& focusChain() const { return chain_; }
    // The member of the chain that is w or holds it (the edit box of an
    // editable list belongs to the list); nullptr when none is.
    QWidget* chainMemberOf(const QWidget* w) const;
    // The members of the chain inside container on which Tab stops now, in
    // chain order.
    std::vector<QWidget*> tabStops(const QWidget* container) const;

private:
    friend Controls buildForm(QWidget* form, const FormSpec& spec);
    template <typename T>
    T* typed(const char* name) const;
    QHash<QString, QWidget*> byName_;
    std::vector<QWidget*> chain_;
};

// Names the form, gives it its caption, fixed size and font, and makes the
// table's controls in table order. A control whose container is not an
// earlier entry of the table raises the application error.
Controls buildForm(QWidget* form, const FormSpec& spec);

} // namespace vanto::shell
