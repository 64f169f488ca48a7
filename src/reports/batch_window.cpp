#include "reports/batch_window.h"

#include "catalog/fan_coil_catalog.h"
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
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <cmath>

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

    {"cmdBut_0", K::Button, "Batch Override", "", {4080, 2880, 1815, 495}},
    {"cmdBut_1", K::Button, "Exit", "", {6000, 2880, 1815, 495}},
    {"lstResult", K::ListBox, "", "", {360, 3480, 7452, 3180}},
};
constexpr shell::FormSpec kForm{"frmBatch", "Process Batch", 8145, 7650, kControls};

constexpr const char* kTitle = "Batch Override";
constexpr const char* kValidateSource = "ValidateForm";
constexpr QLatin1StringView kWater("Water");

QString nameOf(const char* array, int index) { return QStringLiteral("%1_%2").arg(QLatin1String(array)).arg(index); }

double pointsPerPixel(const QWidget* w) { return 72.0 / w->logicalDpiX(); }

// Draws a line's tab-separated pieces from the list's tab stops on, as a
// list box with tab stops shows them.
class TabStopDelegate : public QStyledItemDelegate {
public:
    TabStopDelegate(QListWidget* list, const std::vector<int>& stops)
        : QStyledItemDelegate(list), list_(list), stops_(stops) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const QStringList pieces = opt.text.split(QLatin1Char('\t'));
        opt.text.clear();
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

        const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
        const double pixelsPerPoint = 1.0 / pointsPerPixel(list_);
        const int gap = opt.fontMetrics.horizontalAdvance(QLatin1Char(' '));
        painter->save();
        painter->setPen(opt.palette.color(opt.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                             : QPalette::Text));
        int left = text.left();
        for (qsizetype j = 0; j < pieces.size(); ++j) {
            if (j > 0) {
                const std::size_t stop = std::size_t(j - 1);
                // Past the last stop a tab moves one space on, as in a list box without stops.
                left = stop < stops_.size() ? text.left() + int(std::lround(stops_[stop] * pixelsPerPoint)) + gap
                                            : left + gap;
            }
            const QRect piece(left, text.top(), std::max(0, text.right() - left), text.height());
            painter->drawText(piece, Qt::AlignLeft | Qt::AlignVCenter, pieces[j]);
            left += opt.fontMetrics.horizontalAdvance(pieces[j]);
        }
        painter->restore();
    }

private:
    QListWidget* list_;
    const std::vector<int>& stops_;
};

} // namespace

std::vector<int> tabStopsOf(const QStringList& lines, const std::function<double(const QString&)>& widthOf) {
    std::vector<int> widths(1, 0);
    for (const QString& line : lines) {
        const QStringList pieces = line.split(QLatin1Char('\t'));
        if (std::size_t(pieces.size()) > widths.size()) widths.resize(std::size_t(pieces.size()), 0);
        for (qsizetype j = 0; j < pieces.size(); ++j) {
            const double width = widthOf(pieces[j]);
            if (width > widths[std::size_t(j)]) widths[std::size_t(j)] = int(std::lround(width));
        }
    }
    std::vector<int> stops;
    int sum = 0;
    for (std::size_t j = 0; j + 1 < widths.size(); ++j) stops.push_back(sum += widths[j]);
    return stops;
}

FrmBatch::FrmBatch(shell::ShellContext& ctx, rating::RatingService& rating, QWidget* parent)
    : QWidget(parent), ctx_(ctx), rating_(rating) {
    controls_ = buildForm(this, kForm);
    const shell::Controls& controls = controls_;
    controls.label("Label1")->setWordWrap(true);
    results_ = controls.listBox("lstResult");
    results_->setItemDelegate(new TabStopDelegate(results_, tabStops_));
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
                             results_->clear();
                             ValidateForm();
                             RunBatchOverride();
                         },
                         platform::Icon::None);
}

void FrmBatch::cmdExit_Click() {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) sub->close();
    else close();
}

void FrmBatch::ValidateForm() {
    const std::vector<Override> all = overrides();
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
    const auto addLine = [this](const BatchResult& r) {
        results_->addItem(shell::qs(r.tag) + QStringLiteral("\t\t") + shell::qs(r.result));
    };
    // The designs listed so far keep their columns when the run stops early.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        reports::RunBatchOverride(ctx_, rating_, all, addLine);
    } catch (...) {
        AutoSetListBoxColumns(results_);
        QApplication::restoreOverrideCursor();
        throw;
    }
    AutoSetListBoxColumns(results_);
    QApplication::restoreOverrideCursor();
}

void FrmBatch::AutoSetListBoxColumns(QListWidget* list) {
    QStringList lines;
    for (int i = 0; i < list->count(); ++i) lines << list->item(i)->text();
    const QFontMetricsF metrics(font());
    const double toPoints = pointsPerPixel(this);
    tabStops_ = tabStopsOf(lines, [&](const QString& piece) { return metrics.horizontalAdvance(piece) * toPoints; });
    list->viewport()->update();
}

} // namespace vanto::reports
