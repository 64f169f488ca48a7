#include "reports/batch_window.h"

#include "catalog/fan_coil_catalog.h"
#include "common/entering_air_range.h"
#include "common/error.h"
#include "fancoil/list_items.h"
#include "platform/command.h"
#include "shell/control_table.h"
#include "shell/list_selection.h"
#include "shell/shell_context.h"
#include "shell/text_convert.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScrollBar>
#include <QWindow>

namespace vanto::reports {
namespace {

using shell::ControlKind;
using shell::ss;
using shell::ControlSpec;
using K = ControlKind;
namespace look = shell::look;

constexpr unsigned kEntry = look::Numeric | look::SelectAll;

// The value boxes stand at 1800 inside their frame; the check boxes and
// the fluid lists are as wide as the frame allows, so that the captions
// and "Propylene Glycol" show whole in the window's font. The note above
// the frames wraps onto two lines.
constexpr ControlSpec kControls[] = {
    {"Label1", K::Label,
     "Select all parameters to be overriden and enter new value(s).  These will be applied to all items in this "
     "project file.",
     "", {0, 0, 8052, 460}, look::Centered},
    {"Frame1", K::GroupBox, "Cooling Parameters", "", {360, 480, 3615, 2295}},
    {"chkOpt_0", K::CheckBox, "Ent. Dry Bulb", "Frame1", {150, 360, 1640, 285}},
    {"txtOpt_0", K::TextBox, "", "Frame1", {1800, 360, 735, 285}, kEntry},
    {"chkOpt_1", K::CheckBox, "Ent. Wet Bulb", "Frame1", {150, 720, 1640, 285}},
    {"txtOpt_1", K::TextBox, "", "Frame1", {1800, 720, 735, 285}, kEntry},
    {"chkOpt_2", K::CheckBox, "Ent. Fluid Temp", "Frame1", {150, 1080, 1640, 285}},
    {"txtOpt_2", K::TextBox, "", "Frame1", {1800, 1080, 735, 285}, kEntry},
    {"chkOpt_3", K::CheckBox, "Fluid Type", "Frame1", {150, 1440, 1640, 285}},
    {"CmbOpt_3", K::List, "", "Frame1", {1800, 1440, 1740, 288}},
    {"lblCFLConc", K::Label, "Conc %", "Frame1", {1080, 1800, 700, 285}},
    {"txtOpt_4", K::TextBox, "", "Frame1", {1800, 1800, 735, 285}, kEntry},

    {"Frame2", K::GroupBox, "Heating Parameters", "", {4080, 480, 3735, 2295}},
    {"chkOpt_5", K::CheckBox, "Ent. Dry Bulb", "Frame2", {150, 360, 1640, 285}},
    {"txtOpt_5", K::TextBox, "", "Frame2", {1800, 360, 735, 285}, kEntry},
    {"chkOpt_6", K::CheckBox, "Ent. Fluid Temp", "Frame2", {150, 1080, 1640, 285}},
    {"txtOpt_6", K::TextBox, "", "Frame2", {1800, 1080, 735, 285}, kEntry},
    {"chkOpt_7", K::CheckBox, "Fluid Type", "Frame2", {150, 1440, 1640, 285}},
    {"CmbOpt_7", K::List, "", "Frame2", {1800, 1440, 1740, 288}},
    {"lblHFLConc", K::Label, "Conc %", "Frame2", {960, 1800, 800, 285}},
    {"txtOpt_8", K::TextBox, "", "Frame2", {1800, 1800, 735, 285}, kEntry},

    // How far a run has come, and how it ended.
    {"lblProgress", K::Label, "", "", {360, 2985, 3615, 285}},
    {"cmdBut_0", K::Button, "Batch Override", "", {4080, 2880, 1815, 495}},
    {"cmdBut_1", K::Button, "Exit", "", {6000, 2880, 1815, 495}},
    {"lstResult", K::ListBox, "", "", {360, 3480, 7452, 3180}},
};
constexpr shell::FormSpec kForm{"frmBatch", "Process Batch", 8145, 7650, kControls};

constexpr const char* kTitle = "Batch Override";
constexpr const char* kReadingDesigns = "Reading designs\u2026";
constexpr const char* kNoDesigns = "No design to recalculate";
constexpr const char* kValidateSource = "ValidateForm";
constexpr QLatin1StringView kWater("Water");

QString nameOf(const char* array, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index); }

double pointsPerPixel(const QWidget* w) { return 72.0 / w->logicalDpiX(); }

// How often a run shows its new lines and lets the window repaint.
constexpr int kShowEveryMs = 150;

// While a run goes on, the program takes no input: every click, key and
// wheel turn, in any window, and a close asked for by the window system
// (the main window's close box, Alt+F4) is dropped as it arrives. The run
// lets the windows repaint between its designs; an input event left in the
// queue there would instead be delivered when the run ends, long after the
// user gave up on it (a design deleted, the project closed). The program's
// own closes, and events other than input, go on as before; so does the
// input of a box that opens during the run.
class InputHold : public QObject {
public:
    InputHold() { qApp->installEventFilter(this); }
    ~InputHold() override {
        // What arrived since the last repaint goes the same way.
        QCoreApplication::processEvents();
        qApp->removeEventFilter(this);
    }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (toModalWindow(receiver)) return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::NonClientAreaMouseButtonPress:
        case QEvent::NonClientAreaMouseButtonRelease:
        case QEvent::NonClientAreaMouseButtonDblClick:
        case QEvent::NonClientAreaMouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::InputMethod:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TouchCancel:
        case QEvent::TabletPress:
        case QEvent::TabletRelease:
        case QEvent::TabletMove:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop: return true;
        case QEvent::Close:
            // Refused, not just unseen: an unseen close event counts as agreed to.
            if (!event->spontaneous()) return false;
            event->ignore();
            return true;
        default: return false;
        }
    }

private:
    // A box that something opened during the run (none is expected) must
    // still be answerable: its window takes input.
    static bool toModalWindow(QObject* receiver) {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return false;
        if (auto* widget = qobject_cast<QWidget*>(receiver)) return widget->window() == modal;
        if (auto* window = qobject_cast<QWindow*>(receiver)) return window == modal->windowHandle();
        return false;
    }
};

// The window while a run goes on: a wait cursor, the "Batch Override"
// button unavailable; as before however the run ends.
class RunningLook {
public:
    explicit RunningLook(QWidget* button) : button_(button) {
        button_->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~RunningLook() {
        QApplication::restoreOverrideCursor();
        button_->setEnabled(true);
    }
    RunningLook(const RunningLook&) = delete;
    RunningLook& operator=(const RunningLook&) = delete;

private:
    QWidget* button_;
};

} // namespace

FrmBatch::FrmBatch(shell::ShellContext& ctx, rating::RatingService& rating, QWidget* parent)
    : QWidget(parent), ctx_(ctx), rating_(rating), columns_(font(), pointsPerPixel(this)) {
    controls_ = buildForm(this, kForm);
    const shell::Controls& controls = controls_;
    controls.label("Label1")->setWordWrap(true);
    results_ = controls.listBox("lstResult");
    lines_ = new ResultLines(results_);
    results_->setModel(lines_);
    // Every line is one line of text high and as wide as the widest: the
    // list lays out a large project's lines without measuring each.
    results_->setUniformItemSizes(true);
    results_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    progress_ = controls.label("lblProgress");
    results_->setItemDelegate(new TabStopDelegate(results_, tabStops_, columns_));
    ctx_.openForms().track(this);

    for (int i : {0, 1, 2, 3, 5, 6, 7})
        connect(controls.check(qPrintable(nameOf("chkOpt", i))), &QCheckBox::toggled, this,
                [this, i] { platform::runCommand(this, QString::fromLatin1(kTitle), [&] { chkOpt_Click(i); }); });
    const auto fluidList = [&](int i) {
        auto* list = new shell::ListSelection(controls.list(qPrintable(nameOf("CmbOpt", i))), [this, i](int) {
            platform::runCommand(this, QString::fromLatin1(kTitle), [&] { CmbOpt_Click(i); });
        });
        list->setParent(this);
        list->fill(fancoil::captionsOf<catalog::FluidChoice>(catalog::kFluids));
        return list;
    };
    coolingFluids_ = fluidList(3);
    heatingFluids_ = fluidList(7);
    connect(controls.button("cmdBut_0"), &QPushButton::clicked, this, [this] { cmdBatchOverride_Click(); });
    connect(controls.button("cmdBut_1"), &QPushButton::clicked, this, [this] { cmdExit_Click(); });

    // A fan-coil window's unsaved input goes without a question.
    shell::DesignWindows& windows = ctx_.designWindows();
    if (windows.isLoaded(Family::FanCoil)) windows.discard(Family::FanCoil);
}

FrmBatch::~FrmBatch() = default;

QCheckBox* FrmBatch::tickBox(int index) const { return controls_.check(qPrintable(nameOf("chkOpt", index))); }

QLineEdit* FrmBatch::valueBox(int index) const { return controls_.text(qPrintable(nameOf("txtOpt", index))); }

shell::ListSelection* FrmBatch::fluids(int index) const { return index == 3 ? coolingFluids_ : heatingFluids_; }

// Unticking empties the override's value; a fluid keeps its concentration.
void FrmBatch::chkOpt_Click(int index) {
    if (tickBox(index)->isChecked()) return;
    if (const OverrideTarget* t = overrideTarget(index); t && t->isFluid()) fluids(index)->select(-1);
    else valueBox(index)->clear();
}

// A fluid is chosen only while its box is ticked; the concentration and its
// label show for a glycol, and water empties the concentration.
void FrmBatch::CmbOpt_Click(int index) {
    shell::ListSelection* list = fluids(index);
    if (!tickBox(index)->isChecked()) list->clearSelection();
    const bool glycol = list->box()->currentText() != kWater;
    QLineEdit* concentration = valueBox(index + 1);
    concentration->setVisible(glycol);
    controls_.label(index == 3 ? "lblCFLConc" : "lblHFLConc")->setVisible(glycol);
    if (!glycol) concentration->clear();
}

std::vector<Override> FrmBatch::overrides() const {
    std::vector<Override> all;
    for (const OverrideTarget& t : overrideTargets()) {
        Override o;
        o.index = t.index;
        o.ticked = tickBox(t.index)->isChecked();
        if (t.isFluid()) {
            o.value = ss(fluids(t.index)->box()->currentText());
            o.concentration = ss(valueBox(t.index + 1)->text());
        } else {
            o.value = ss(valueBox(t.index)->text());
        }
        all.push_back(std::move(o));
    }
    return all;
}

void FrmBatch::cmdBatchOverride_Click() {
    platform::runCommand(this, QString::fromLatin1(kTitle),
                         [this] {
                             // From the click on; a refusal's message comes after it.
                             const InputHold hold;
                             lines_->clear();
                             progress_->clear();
                             tabStops_.clear();
                             // Measured in the window's font as it is now.
                             columns_ = LineColumns(font(), pointsPerPixel(this));
                             linesMeasured_ = 0;
                             // The previous run's lines go from the screen before anything else happens.
                             showPending();
                             ValidateForm();
                             RunBatchOverride();
                         },
                         platform::Icon::None);
}

void FrmBatch::cmdExit_Click() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
    else close();
}

std::string FrmBatch::boxCaption(int box) const {
    const bool concentration = box == 4 || box == 8;
    const QString caption = concentration ? controls_.label(box == 4 ? "lblCFLConc" : "lblHFLConc")->text()
                                          : tickBox(box)->text();
    return enteringAirCaption(ss(caption.trimmed()), box < 5 ? "Cooling" : "Heating");
}

void FrmBatch::ValidateForm() {
    const std::vector<Override> all = overrides();
    // Each ticked value box, and a glycol's concentration, holds a number
    // its box takes (an empty one is named below), the box named and focused.
    for (const Override& o : all) {
        const OverrideTarget* t = overrideTarget(o.index);
        if (!o.ticked || !t) continue;
        const bool fluid = t->isFluid();
        if (fluid && (o.value.empty() || QString::fromStdString(o.value) == kWater)) continue;
        const int box = fluid ? o.index + 1 : o.index;
        const std::string refused =
            overrideValueRefusal(box, boxCaption(box), fluid ? o.concentration : o.value, ctx_.units());
        if (refused.empty()) continue;
        valueBox(box)->setFocus();
        throw Error(kRoutineError, kValidateSource, refused);
    }
    if (const int incomplete = firstIncomplete(all); incomplete >= 0) {
        const OverrideTarget* t = overrideTarget(incomplete);
        if (t->isFluid()) fluids(incomplete)->box()->setFocus();
        else valueBox(incomplete)->setFocus();
        throw Error(kRoutineError, kValidateSource, "Selected Parameter is not entered");
    }
    if (!anyTicked(all)) throw Error(kRoutineError, kValidateSource, "No parameter is selected");
}

void FrmBatch::RunBatchOverride() {
    const std::vector<Override> all = overrides();
    std::size_t successful = 0, count = 0;
    bool stored = true;
    QElapsedTimer sinceShown;
    sinceShown.start();
    // Lines reach the list in groups, with the window repainted between
    // them: a run of a large project shows how far it has come.
    const auto addLine = [&](const BatchResult& r) {
        lines_->add(r.tag, r.result, r.result != kSuccessful);
        count = r.count;
        if (r.number == 0) stored = false;
        else if (r.result == kSuccessful) ++successful;
        if (sinceShown.elapsed() >= kShowEveryMs) {
            progress_->setText(QStringLiteral("Design %1 of %2").arg(r.number).arg(r.count));
            showPending();
            sinceShown.restart();
        }
    };
    const auto finish = [&] {
        showPending();
        AutoSetListBoxColumns(results_);
        if (!stored) progress_->setText(QStringLiteral("No design was changed"));
        else if (count > 0)
            progress_->setText(QStringLiteral("%1 of %2 design%3 successful")
                                   .arg(successful)
                                   .arg(count)
                                   .arg(count == 1 ? QString() : QStringLiteral("s")));
        else progress_->setText(QString::fromLatin1(kNoDesigns));
        // The first design that needs a look, if any.
        if (const int failed = lines_->firstFailed(); failed >= 0) results_->scrollTo(lines_->index(failed));
    };
    const InputHold hold;
    // A project the run does not take is refused before the window says
    // that a run begins.
    RequireFanCoilProject(ctx_);
    RunningLook look(controls_.button("cmdBut_0"));
    // Reading a large project's designs takes a while: the window says the
    // run has begun before it starts on them.
    progress_->setText(QString::fromUtf8(kReadingDesigns));
    showPending();
    // The designs listed so far keep their columns when the run stops early.
    // A run that fails stores nothing: its transaction is undone.
    try {
        reports::RunBatchOverride(ctx_, rating_, all, addLine);
    } catch (...) {
        stored = false;
        finish();
        throw;
    }
    finish();
}

void FrmBatch::showPending() {
    const QScrollBar* down = results_->verticalScrollBar();
    const bool atEnd = lines_->rowCount() == 0 || down->value() == down->maximum();
    lines_->show();
    // The columns widen to the new lines; the lines already listed are not measured again.
    AutoSetListBoxColumns(results_);
    if (atEnd) results_->scrollToBottom();
    // Repaints and the like. The caller holds the user's input (InputHold),
    // which is dropped here rather than left waiting: no command starts in
    // the middle of a run, nor when it has ended.
    QCoreApplication::processEvents();
}

void FrmBatch::AutoSetListBoxColumns(QListView* list) {
    const QAbstractItemModel* lines = list->model();
    const int count = lines->rowCount();
    for (; linesMeasured_ < count; ++linesMeasured_) columns_.add(lines->index(linesMeasured_, 0).data().toString());
    if (std::vector<int> stops = columns_.stops(); stops != tabStops_) {
        tabStops_ = std::move(stops);
        // The lines' width follows the stops.
        list->doItemsLayout();
        list->viewport()->update();
    }
}

} // namespace vanto::reports
