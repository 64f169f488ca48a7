#include "shell/control_table.h"

#include "common/error.h"
#include "shell/form_font.h"
#include "shell/text_convert.h"
#include "shell/typed_edits.h"
#include "shell/window_helpers.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>

namespace vanto::shell {
namespace {

const QColor kDarkBlue(0, 0, 192);

[[noreturn]] void tableFault(const QString& text) { throw Error(kAppError, "ControlTable", ss(text)); }

QWidget* make(const ControlSpec& c, QWidget* parent) {
    const QString caption = QString::fromLatin1(c.caption);
    switch (c.kind) {
    case ControlKind::Frame: return new QFrame(parent);
    case ControlKind::GroupBox: return new QGroupBox(caption, parent);
    case ControlKind::Label: return new QLabel(caption, parent);
    case ControlKind::TextBox: return new QLineEdit(parent);
    case ControlKind::TextArea: {
        auto* area = new QPlainTextEdit(parent);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        area->setTabChangesFocus(true);
        return area;
    }
    case ControlKind::List:
    case ControlKind::EditableList: {
        auto* list = new QComboBox(parent);
        list->setEditable(c.kind == ControlKind::EditableList);
        return list;
    }
    case ControlKind::ListBox: return new QListView(parent);
    case ControlKind::OptionButton: return new QRadioButton(caption, parent);
    case ControlKind::CheckBox: return new QCheckBox(caption, parent);
    case ControlKind::Button: return new QPushButton(caption, parent);
    case ControlKind::Tabs: return new QTabWidget(parent);
    case ControlKind::TabPage: {
        auto* tabs = qobject_cast<QTabWidget*>(parent);
        if (!tabs) tableFault(QStringLiteral("the tab page %1 is not in a tab control").arg(QLatin1String(c.name)));
        auto* page = new QWidget;
        tabs->addTab(page, caption);
        return page;
    }
    case ControlKind::Picture: return new QLabel(parent);
    case ControlKind::Slider: return new QSlider(Qt::Horizontal, parent);
    case ControlKind::Grid: return new QTableView(parent);
    }
    tableFault(QStringLiteral("the control %1 has no kind").arg(QLatin1String(c.name)));
}

// A read-only box keeps the focus of a click (its text can be selected and
// copied) but is no stop of the Tab key; it follows its box whenever the
// window locks or unlocks it.
bool isReadOnly(const QWidget* w) {
    if (auto* box = qobject_cast<const QLineEdit*>(w)) return box->isReadOnly();
    if (auto* area = qobject_cast<const QPlainTextEdit*>(w)) return area->isReadOnly();
    return false;
}

void followReadOnly(QWidget* w) { w->setFocusPolicy(isReadOnly(w) ? Qt::ClickFocus : Qt::StrongFocus); }

class ReadOnlyFocus final : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ReadOnlyChange)
            if (auto* w = qobject_cast<QWidget*>(watched)) followReadOnly(w);
        return false;
    }
};

// The buttons that exclude each other with an option button: its group's,
// or its container's option buttons.
QList<QAbstractButton*> optionGroupOf(QAbstractButton* option) {
    if (QButtonGroup* group = option->group()) return group->buttons();
    QList<QAbstractButton*> buttons;
    if (QWidget* parent = option->parentWidget())
        for (auto* sibling : parent->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (sibling->autoExclusive()) buttons << sibling;
    return buttons;
}

bool canTakeFocus(const QWidget* w, const QWidget* container) { return w->isEnabled() && w->isVisibleTo(container); }

void applyLooks(QWidget* w, const ControlSpec& c) {
    if (c.looks & look::DarkBlue) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, kDarkBlue);
        pal.setColor(QPalette::WindowText, Qt::white);
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
    if (c.looks & look::CaptionFont) {
        QFont f(QStringLiteral("Times New Roman"));
        f.setPointSizeF(9.75);
        f.setBold(true);
        w->setFont(f);
    }
    if (c.looks & look::FooterFont) {
        QFont f(QStringLiteral("Arial"));
        f.setPointSize(9);
        f.setBold(true);
        f.setItalic(true);
        w->setFont(f);
    }
    if (c.looks & look::FormFont) w->setFont(formFont());
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (c.looks & look::Centered) label->setAlignment(Qt::AlignCenter);
        if (c.looks & look::Boxed) label->setFrameShape(QFrame::Box);
    }
    if (auto* box = qobject_cast<QLineEdit*>(w)) {
        // What is typed is held to the box's length, or the usual one; what
        // the program puts in stays whole.
        limitTypedLength(box, c.maxLength > 0 ? c.maxLength : kTypedTextLength);
        if (c.looks & look::Locked) box->setReadOnly(true);
        if (c.looks & look::Numeric) {
            if (c.looks & look::Signed)
                installSignedNumericKeyFilter(box);
            else
                installNumericKeyFilter(box);
        }
        if (c.maxLength > 0) installTextLengthLimit(box, c.maxLength);
        if (c.looks & look::SelectAll) installSelectAllOnFocus(box);
    }
    if (auto* area = qobject_cast<QPlainTextEdit*>(w); area && (c.looks & look::Locked)) area->setReadOnly(true);
    if (c.looks & look::Disabled) w->setEnabled(false);
    if (c.looks & look::Hidden) w->setVisible(false);
}

bool takesFocus(ControlKind kind) {
    switch (kind) {
    case ControlKind::Slider:
    case ControlKind::TextBox:
    case ControlKind::TextArea:
    case ControlKind::List:
    case ControlKind::EditableList:
    case ControlKind::ListBox:
    case ControlKind::OptionButton:
    case ControlKind::CheckBox:
    case ControlKind::Button:
    case ControlKind::Grid: return true;
    default: return false;
    }
}

} // namespace

Controls buildForm(QWidget* form, const FormSpec& spec) {
    form->setObjectName(QLatin1String(spec.name));
    form->setWindowTitle(QString::fromLatin1(spec.caption));
    form->setFixedSize(twips(spec.width), twips(spec.height));
    form->setFont(formFont());

    Controls built;
    auto* readOnlyFocus = new ReadOnlyFocus(form);
    QWidget* previousInChain = nullptr;
    for (const ControlSpec& c : spec.controls) {
        const QString name = QLatin1String(c.name);
        if (built.byName_.contains(name)) tableFault(QStringLiteral("the control %1 is listed twice").arg(name));
        QWidget* parent = form;
        if (*c.parent) {
            parent = built.byName_.value(QLatin1String(c.parent));
            if (!parent)
                tableFault(QStringLiteral("the container %1 of %2 is not listed before it")
                               .arg(QLatin1String(c.parent), name));
        }
        QWidget* w = make(c, parent);
        w->setObjectName(name);
        if (c.kind != ControlKind::TabPage)
            w->setGeometry(twips(c.place.left), twips(c.place.top), twips(c.place.width), twips(c.place.height));
        applyLooks(w, c);
        built.byName_.insert(name, w);
        if (c.kind == ControlKind::TextBox || c.kind == ControlKind::TextArea) {
            followReadOnly(w);
            w->installEventFilter(readOnlyFocus);
        }
        if (takesFocus(c.kind)) {
            if (previousInChain) QWidget::setTabOrder(previousInChain, w);
            previousInChain = w;
            built.chain_.push_back(w);
        }
    }
    return built;
}

QWidget* Controls::chainMemberOf(const QWidget* w) const {
    for (; w; w = w->parentWidget())
        for (QWidget* member : chain_)
            if (member == w) return member;
    return nullptr;
}

std::vector<QWidget*> Controls::tabStops(const QWidget* container) const {
    std::vector<QWidget*> stops;
    for (QWidget* w : chain_) {
        if (!container->isAncestorOf(w) || !canTakeFocus(w, container)) continue;
        auto* option = qobject_cast<QRadioButton*>(w);
        if (!option) {
            if ((w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus) stops.push_back(w);
            continue;
        }
        // A group's stop: its chosen option, or its first when none that
        // can take the focus is chosen. (The toolkit moves the Tab focus
        // among a group's buttons by itself, so their focus policies are
        // not asked.)
        const QList<QAbstractButton*> group = optionGroupOf(option);
        QAbstractButton* stop = nullptr;
        for (QWidget* member : chain_) {
            auto* candidate = qobject_cast<QAbstractButton*>(member);
            if (!candidate || !group.contains(candidate) || !canTakeFocus(candidate, container))
                continue;
            if (candidate->isChecked()) {
                stop = candidate;
                break;
            }
            if (!stop) stop = candidate;
        }
        if (stop == option) stops.push_back(w);
    }
    return stops;
}

template <typename T>
T* Controls::typed(const char* name) const {
    QWidget* w = byName_.value(QLatin1String(name));
    auto* t = qobject_cast<T*>(w);
    if (!t)
        tableFault(QString::fromLatin1(w ? "the control %1 is not a %2" : "no control %1 (a %2) is in the table")
                       .arg(QLatin1String(name), QLatin1String(T::staticMetaObject.className())));
    return t;
}

QWidget* Controls::widget(const char* name) const { return typed<QWidget>(name); }
QLabel* Controls::label(const char* name) const { return typed<QLabel>(name); }
QLineEdit* Controls::text(const char* name) const { return typed<QLineEdit>(name); }
QPlainTextEdit* Controls::textArea(const char* name) const { return typed<QPlainTextEdit>(name); }
QComboBox* Controls::list(const char* name) const { return typed<QComboBox>(name); }
QListView* Controls::listBox(const char* name) const { return typed<QListView>(name); }
QRadioButton* Controls::option(const char* name) const { return typed<QRadioButton>(name); }
QCheckBox* Controls::check(const char* name) const { return typed<QCheckBox>(name); }
QPushButton* Controls::button(const char* name) const { return typed<QPushButton>(name); }
QGroupBox* Controls::groupBox(const char* name) const { return typed<QGroupBox>(name); }
QTabWidget* Controls::tabs(const char* name) const { return typed<QTabWidget>(name); }
QSlider* Controls::slider(const char* name) const { return typed<QSlider>(name); }
QTableView* Controls::grid(const char* name) const { return typed<QTableView>(name); }

} // namespace vanto::shell
