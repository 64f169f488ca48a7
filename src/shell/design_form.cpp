#include "shell/design_form.h"

#include "catalog/fan_coil_catalog.h"
#include "common/altitude_range.h"
#include "common/entering_air_range.h"
#include "common/error.h"
#include "common/fluid_against_air.h"
#include "common/fluid_freezing.h"
#include "common/fluid_temperature_range.h"
#include "common/given_quantity.h"
#include "common/numtext.h"
#include "common/project_kinds.h"
#include "common/shown_decimals.h"
#include "shell/held_values.h"
#include "shell/job_session.h"
#include "shell/main_window.h"
#include "shell/shell_context.h"
#include "shell/text_convert.h"
#include "shell/window_helpers.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <utility>

namespace vanto::shell {
namespace {

using platform::Icon;
using platform::runCommand;

const QString kCheckTitle = QStringLiteral("Error in Calculation");

// Sets a window flag for the length of a step; a failure never leaves it set.
class FlagGuard {
public:
    explicit FlagGuard(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagGuard() { flag_ = false; }
    FlagGuard(const FlagGuard&) = delete;
    FlagGuard& operator=(const FlagGuard&) = delete;

private:
    bool& flag_;
};

// The window in the middle of the main window's work area (for a child
// window, the middle of the screen), then CenterInParent.
void placeWindow(QWidget* w, MDIFrmAppVanto* main) {
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    if (!sub || !main) return;
    const QSize area = main->workArea()->viewport()->size();
    sub->move(std::max(0, (area.width() - sub->width()) / 2), std::max(0, (area.height() - sub->height()) / 2));
    CenterInParent(main, w);
}

// Catches Tab and Shift+Tab in the controls it watches and hands them to
// the window, before the control or the toolkit moves the focus.
class TabKeys final : public QObject {
public:
    TabKeys(QObject* parent, std::function<void(QWidget* from, bool next)> move)
        : QObject(parent), move_(std::move(move)) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;  // Ctrl+Tab: the tab control's
        const bool back =
            key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && (key->modifiers() & Qt::ShiftModifier));
        if (!back && key->key() != Qt::Key_Tab) return false;
        move_(static_cast<QWidget*>(watched), !back);
        return true;
    }

private:
    std::function<void(QWidget*, bool)> move_;
};

} // namespace

const platform::CommandBox& DesignForm::wrongDataBox() {
    static const platform::CommandBox box{QStringLiteral("Wrong Data"), Icon::None, [](const Error& e) {
                                              return e.number() == kErrTypeMismatch
                                                         ? QStringLiteral("Make sure all values are entered.")
                                                         : QString::fromStdString(e.description());
                                          }};
    return box;
}

DesignForm::DesignForm(ShellContext& ctx, const Layout& layout, QWidget* parent)
    : DesignWindow(parent), ctx_(ctx), layout_(layout) {
    controls_ = buildForm(this, layout_.form);
    binder_ = std::make_unique<FieldBinder>(controls_, layout_.bindings);
    tabs_ = controls_.tabs(layout_.tabs);
    save_ = controls_.button(layout_.save);
    saveAsNew_ = controls_.button(layout_.saveAsNew);
    shownTab_ = tabs_->currentIndex();
    valueUnits_ = ctx_.units();
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int tab) {
        const int previous = shownTab_;
        shownTab_ = tab;
        SSTMain_Click(previous);
    });
    connect(controls_.button(layout_.recalculate), &QPushButton::clicked, this, [this] { CmdRefresh_Click(); });
    connect(save_, &QPushButton::clicked, this, [this] { CmdSave_Click(); });
    connect(saveAsNew_, &QPushButton::clicked, this, [this] { CmdSaveasNew_Click(); });
    auto* keys = new TabKeys(this, [this](QWidget* from, bool next) {
        runCommand(this, windowTitle(), [&] { moveFocus(from, next); });
    });
    tabs_->tabBar()->installEventFilter(keys);
    for (QWidget* control : controls_.focusChain()) {
        control->installEventFilter(keys);
        for (QWidget* part : control->findChildren<QWidget*>()) part->installEventFilter(keys);  // a list's edit box
    }
    ctx_.openForms().track(this);
}

DesignForm::~DesignForm() {
    // The tabs go after this object's own parts: they must not call back.
    disconnect(tabs_, nullptr, this, nullptr);
}

// ---- opening and closing ----------------------------------------------------

void DesignForm::Form_Load() {
    valueUnits_ = ctx_.units();
    placeWindow(this, ctx_.mainWindow());
    SetFormFontSize(this);
    prepareControls();
    selectTab(kModelTab);
    BSaveAsNew = false;
    bNeedsRecalc_ = false;
    presetControls();
    if (ctx_.state().EditDesign) {
        designKey_ = openedDesignKey();
        {
            const FlagGuard loading(bLoading_);
            writtenInputs_.reset();
            const DesignValues& stored = record();
            LoadModel(fd::Model < stored.size() ? stored[fd::Model] : std::string());  // column 2 of both tables
            LoadPerformance();
            // From here on, the stored design's inputs are the quantities its lists chose.
            rememberInputs();
        }
        recordUnits_ = ctx_.units();
        save_->setVisible(true);
    }
    // A stored design shows its stored rating, and what the window's
    // preparations changed is its own: it is rated again once the user
    // changes it. One stored without results (a work file may hold its
    // inputs alone) has no rating to show: it is rated as a changed design
    // is, by Recalculate or on the way to the Performance tab. A new design
    // has no rating yet.
    const bool rated = ctx_.state().EditDesign && showsRating();
    if (ctx_.state().EditDesign) bNeedsRecalc_ = !rated;
    setResultsCurrent(rated);
    finishOpening();
    // The stored rating comes back with the inputs it was stored with.
    if (bResultsCurrent_) rememberRating();
    focusFirstInput();
    if (!ctx_.state().EditDesign) return;
    // A stored value the window does not take leaves the design unrated:
    // its stored results are no rating of values the window takes.
    refusedBox_ = nullptr;
    const QString refused = checked([this] { return storedValueRefusal(); });
    if (refused.isEmpty()) return;
    ++changes_;
    bNeedsRecalc_ = true;
    recordUnits_.reset();
    // Nor do they come back with these inputs typed back.
    rated_.reset();
    {
        const FlagGuard calculating(bCalculating_);
        emptyResults();
    }
    refuseEnteredValue(refused);
}

void DesignForm::closeEvent(QCloseEvent* event) {
    runCommand(this, windowTitle(), [this] { Form_Unload(); });
    event->accept();
}

DesignValues& DesignForm::record() { return ctx_.state().designValues; }

qint64 DesignForm::openedDesignKey() {
    const DesignValues& stored = record();
    return stored.empty() ? 0 : qs(stored[fd::ID]).toLongLong();
}

JobSession& DesignForm::job() const {
    JobSession* session = ctx_.session();
    if (!session) throw Error(kAppError, "DesignWindow", "No project is open.");
    return *session;
}

// ---- values and units ---------------------------------------------------------

FieldBinder::Condition DesignForm::conditions() const {
    return [this](int when) { return holds(when); };
}

bool DesignForm::moveValues(const std::function<void()>& step) {
    const bool moved = runCommand(this, wrongDataBox(), step);
    if (!moved) ++failedMoves_;
    return moved;
}

void DesignForm::InitializeInputs() {
    DesignValues& values = record();
    values.assign(columnsOf(layout_.table).size(), std::string());
    moveValues([&] { binder_->write(bind::In, values, conditions()); });
    rememberInputs();
}

void DesignForm::rememberInputs() {
    const DesignValues& values = record();
    std::vector<WrittenInput> written;
    for (std::size_t position : binder_->inputPositions(conditions()))
        written.push_back({position, position < values.size() ? values[position] : std::string(),
                           binder_->typedInput(position, conditions())});
    writtenInputs_ = std::move(written);
}

bool DesignForm::storedAsTyped(std::size_t position) {
    const DesignValues& values = record();
    const auto columns = columnsOf(layout_.table);
    if (position >= columns.size()) return true;
    // A fluid flow is the user's when its code says so; a flow a rating
    // worked out is not (common/given_quantity.h).
    const std::string_view code = givenQuantityColumn(columns[position].name);
    if (code.empty()) return true;
    const auto at = static_cast<std::size_t>(std::ranges::find(columns, code, &Column::name) - columns.begin());
    return at < values.size() && flowTyped(values[at]);
}

FieldBinder::Entered DesignForm::enteredValues() {
    return [this](std::size_t position) {
        const DesignValues& values = record();
        const std::string& now = position < values.size() ? values[position] : std::string();
        if (!writtenInputs_) {
            const std::vector<std::size_t> inputs = binder_->inputPositions(conditions());
            return std::ranges::find(inputs, position) != inputs.end() && storedAsTyped(position);
        }
        return std::ranges::any_of(*writtenInputs_, [&](const WrittenInput& written) {
            return written.position == position && written.text == now && written.typed;
        });
    };
}

void DesignForm::InitializeOutputs() {
    DesignValues& values = record();
    if (values.size() < 2) values.assign(columnsOf(layout_.table).size(), std::string());
    moveValues([&] { binder_->write(bind::Out, values, conditions()); });
}

void DesignForm::LoadPerformance() {
    moveValues([&] { binder_->show(record(), ctx_.units(), conditions(), enteredValues()); });
}

void DesignForm::SetUnitsForForm() {
    if (convertEntriesToJobUnits()) ClearOutput(false);
    binder_->setUnitCaptions(ctx_.units(), conditions());
}

bool DesignForm::convertEntriesToJobUnits() {
    const UnitSystem to = ctx_.units();
    if (to == valueUnits_) return false;
    const UnitSystem from = std::exchange(valueUnits_, to);
    // The converted texts are no edits of the user's: the caller empties
    // the results once they are all converted.
    const FlagGuard converting(bConverting_);
    convertEntries(from, to);
    return true;
}

void DesignForm::convertEntries(UnitSystem from, UnitSystem to) { binder_->convertEntries(from, to, conditions()); }

// ---- calculation ------------------------------------------------------------

bool DesignForm::ExecuteDesign() {
    if (!readyToRate()) return false;
    const int failedBefore = failedMoves_;
    // A new design's rating at the standard conditions that fails leaves it
    // at them for the next (the engine takes them up before it may fail).
    ProjectState& state = ctx_.state();
    const bool standardConditions = state.NewDesign;
    QString refused;
    const bool ran = runCommand(this, layout_.calculationBox, [this, &refused, failedBefore] {
        const FlagGuard calculating(bCalculating_);
        InitializeInputs();
        // Inputs not all moved (their failure is shown) are no design to rate.
        if (failedMoves_ != failedBefore) return;
        recordUnits_ = ctx_.units();
        // A value the window does not take is not rated.
        refusedBox_ = nullptr;
        refused = checked([this] { return storedValueRefusal(); });
        if (!refused.isEmpty()) return;
        calculate();
        refusedBox_ = nullptr;
        refused = checked([this] { return ratingRefusal(); });
        if (refused.isEmpty()) LoadPerformance();
    });
    if (ran && refused.isEmpty() && failedMoves_ == failedBefore) return true;
    // What a failed rating left in the record is no result: none is shown,
    // none can be stored, and the design still asks for a rating.
    forgetRefusedRating();
    {
        const FlagGuard calculating(bCalculating_);
        emptyResults();
    }
    recordUnits_.reset();
    state.NewDesign = standardConditions;
    bNeedsRecalc_ = true;
    showStandardConditions();
    if (!refused.isEmpty()) refuseEnteredValue(refused);
    return false;
}

void DesignForm::ClearOutput(bool bSetDefault) {
    if (bLoading_ || bCalculating_ || bConverting_ || bRestoring_) return;
    if (bSetDefault) {
        ctx_.state().NewDesign = true;
        restoreStandardChoices();
    }
    // Inputs back as they were rated: that rating's results are theirs.
    if (inputsAsRated()) {
        restoreRating();
        return;
    }
    ++changes_;
    bNeedsRecalc_ = true;
    // The results go: until the next rating there is nothing to store.
    emptyResults();
}

void DesignForm::emptyResults() {
    setResultsCurrent(false);
    for (const char* frame : layout_.resultFrames) ClearContainerInputs(this, QLatin1String(frame));
    for (const char* box : layout_.resultBoxes) controls_.text(box)->clear();
}

// ---- results that come back with their inputs -------------------------------------

bool DesignForm::ShownInput::operator==(const ShownInput& other) const {
    return name == other.name && (text == other.text || (number && other.number && *number == *other.number));
}

bool DesignForm::noInput(const QString& name, const QWidget* control) const {
    const auto named = [&](std::span<const char* const> names) {
        return std::ranges::any_of(names, [&](const char* n) { return name == QLatin1String(n); });
    };
    if (named(layout_.unratedInputs) || named(layout_.ratedShows) || named(layout_.resultBoxes)) return true;
    return std::ranges::any_of(layout_.resultFrames,
                               [&](const char* frame) { return controls_.widget(frame)->isAncestorOf(control); });
}

std::vector<DesignForm::ShownInput> DesignForm::shownInputs() {
    std::vector<ShownInput> shown;
    shown.push_back({QStringLiteral("units"), QString::number(indexOf(ctx_.units())), std::nullopt});
    for (const ControlSpec& spec : layout_.form.controls) {
        const QString name = QLatin1String(spec.name);
        QWidget* control = controls_.find(name);
        if (!control || noInput(name, control)) continue;
        if (const auto* box = qobject_cast<QLineEdit*>(control)) {
            // A number box stands for its number: "45" typed over "45.0"
            // is the input rated. It is read without failing, whatever its
            // length: this runs on every key.
            const std::optional<double> value = boxValue(box);
            shown.push_back({name, box->text(), value ? std::optional(formatNumber(*value)) : std::nullopt});
        } else if (const auto* list = qobject_cast<QComboBox*>(control)) {
            shown.push_back({name, QString::number(list->currentIndex()) + u'|' + list->currentText(), std::nullopt});
        } else if (const auto* tick = qobject_cast<QAbstractButton*>(control); tick && tick->isCheckable()) {
            shown.push_back({name, tick->isChecked() ? QStringLiteral("1") : QStringLiteral("0"), std::nullopt});
        }
    }
    const QStringList beside = inputsBesideControls();
    for (qsizetype i = 0; i < beside.size(); ++i)
        shown.push_back({QStringLiteral("beside %1").arg(i), beside[i], std::nullopt});
    return shown;
}

void DesignForm::rememberRating() {
    KeptRating kept;
    kept.inputs = shownInputs();
    for (const ControlSpec& spec : layout_.form.controls) {
        auto* box = qobject_cast<QLineEdit*>(controls_.find(QLatin1String(spec.name)));
        if (box && !noInput(box->objectName(), box)) kept.inputBoxes.emplace_back(box, boxState(box));
    }
    for (QLineEdit* box : resultLineEdits()) kept.results.emplace_back(box, boxState(box));
    for (const char* name : layout_.ratedShows)
        kept.results.emplace_back(controls_.text(name), boxState(controls_.text(name)));
    kept.record = record();
    kept.recordUnits = recordUnits_;
    kept.writtenInputs = writtenInputs_;
    kept.newDesign = ctx_.state().NewDesign;
    kept.needsRecalc = bNeedsRecalc_;
    rated_ = std::move(kept);
}

// A request for the standard conditions (NewDesign) changes what the next
// rating reads as much as a box does.
bool DesignForm::inputsAsRated() {
    return rated_ && ctx_.state().NewDesign == rated_->newDesign && shownInputs() == rated_->inputs;
}

void DesignForm::restoreRating() {
    {
        const FlagGuard restoring(bRestoring_);
        // A box typed back to the text rated stands for the number rated.
        for (const auto& [box, state] : rated_->inputBoxes)
            if (box->text() == state.text) restoreBoxState(box, state);
        for (const auto& [box, state] : rated_->results) restoreBoxState(box, state);
        record() = rated_->record;
        recordUnits_ = rated_->recordUnits;
        writtenInputs_ = rated_->writtenInputs;
        bNeedsRecalc_ = rated_->needsRecalc;
        ratingRestored();
    }
    setResultsCurrent(true);
}

void DesignForm::forgetRefusedRating() {
    if (inputsAsRated()) rated_.reset();
}

void DesignForm::showStandardAltitude() {
    if (!layout_.altitude) return;
    QLineEdit* box = controls_.text(layout_.altitude);
    if (!box->text().trimmed().isEmpty()) return;
    const UnitSystem units = ctx_.units();
    showHeld(box, 0, units, displayPattern(Display::Fmt, units));
}

bool DesignForm::recordHoldsDesign() const { return recordUnits_ == ctx_.units(); }

bool DesignForm::showsResults(std::initializer_list<const char*> except) const {
    const auto shows = [&](const QLineEdit* box) {
        return !box->isHidden() && !box->text().trimmed().isEmpty() &&
               std::ranges::none_of(except, [&](const char* name) { return box->objectName() == QLatin1String(name); });
    };
    return std::ranges::any_of(resultLineEdits(), shows);
}

std::vector<QLineEdit*> DesignForm::resultLineEdits() const {
    std::vector<QLineEdit*> boxes;
    for (const char* frame : layout_.resultFrames)
        for (QLineEdit* box : controls_.widget(frame)->findChildren<QLineEdit*>())
            if (!qobject_cast<QComboBox*>(box->parentWidget())) boxes.push_back(box);
    for (const char* name : layout_.resultBoxes) boxes.push_back(controls_.text(name));
    return boxes;
}

void DesignForm::showSwitchedQuantity(const char* box) {
    if (!recordHoldsDesign()) {
        controls_.text(box)->clear();
        return;
    }
    moveValues([&] { binder_->show(box, record(), ctx_.units(), conditions(), enteredValues()); });
}

bool DesignForm::CheckForMouse() { return QGuiApplication::mouseButtons() & Qt::LeftButton; }

void DesignForm::setResultsCurrent(bool current) {
    bResultsCurrent_ = current;
    save_->setEnabled(current);
    saveAsNew_->setEnabled(current);
}

// ---- tabs and Recalculate -----------------------------------------------------

int DesignForm::currentTab() const { return tabs_->currentIndex(); }

void DesignForm::selectTab(int tab) { tabs_->setCurrentIndex(tab); }

void DesignForm::selectNextTab() { selectTab((currentTab() + 1) % tabs_->count()); }

void DesignForm::focusFirstInput() {
    const std::vector<QWidget*> stops = controls_.tabStops(tabs_->currentWidget());
    if (!stops.empty()) stops.front()->setFocus(Qt::TabFocusReason);
    else tabs_->tabBar()->setFocus(Qt::TabFocusReason);  // a tab with nothing to fill
}

void DesignForm::moveFocus(QWidget* from, bool next) {
    const Qt::FocusReason reason = next ? Qt::TabFocusReason : Qt::BacktabFocusReason;
    const std::vector<QWidget*> stops = controls_.tabStops(tabs_->currentWidget());
    if (from == tabs_->tabBar()) {
        if (!stops.empty()) (next ? stops.front() : stops.back())->setFocus(reason);
        return;
    }
    // The neighbouring stop in table order; the control left may be no stop
    // itself (a read-only box that was clicked).
    const std::vector<QWidget*>& chain = controls_.focusChain();
    const auto at = std::find(chain.begin(), chain.end(), controls_.chainMemberOf(from));
    if (at == chain.end()) return;
    const auto isStop = [&](QWidget* w) { return std::find(stops.begin(), stops.end(), w) != stops.end(); };
    if (next) {
        if (const auto to = std::find_if(at + 1, chain.end(), isStop); to != chain.end()) {
            (*to)->setFocus(reason);
            return;
        }
        // On to the next tab, as a click on it; a refused input stays, and
        // a box a refusal named keeps the focus.
        const int tab = currentTab();
        refusedBox_ = nullptr;
        selectNextTab();
        if (currentTab() != tab && !refusedBox_) focusFirstInput();
        return;
    }
    const auto before = std::make_reverse_iterator(at);
    if (const auto to = std::find_if(before, chain.rend(), isStop); to != chain.rend()) {
        (*to)->setFocus(reason);
        return;
    }
    tabs_->tabBar()->setFocus(reason);
}

QString DesignForm::checkedModelInput() {
    refusedBox_ = nullptr;
    return checked([this] {
        if (QString refused = numberBoxRefusal(); !refused.isEmpty()) return refused;
        return CheckModelInput();
    });
}

QString DesignForm::checkLeavingTab(int tab) {
    if (!layout_.checksLeavingPerformance || tab != kPerformanceTab) return {};
    if (QString refused = numberBoxRefusal(); !refused.isEmpty()) return refused;
    if (QString message = CheckModelInput(); !message.isEmpty()) return message;
    return enteredValuesRefusal(false);
}

void DesignForm::refuseChecked(const QString& message) {
    // Results a refused input cannot have (a stored design opened with
    // them) go, and with them the saves, for good; a new design shows the
    // standard conditions its rating is to take.
    forgetRefusedRating();
    ClearOutput(false);
    showStandardConditions();
    refuseEnteredValue(message);
}

bool DesignForm::acceptsInputsForDataSheet() {
    // A design not rated is the sheet's to refuse.
    if (!bResultsCurrent_) return true;
    const QString message = checkedModelInput();
    if (!message.isEmpty()) {
        refuseChecked(message);
        return false;
    }
    return enteredValuesAccepted(false);
}

QString DesignForm::enteredValuesRefusal(bool forSave) {
    if (layout_.altitude) {
        // The altitude as a rating reads it: the number the box stands for.
        QLineEdit* box = controls_.text(layout_.altitude);
        const std::string caption = ss(controls_.label(layout_.altitudeCaption)->text().trimmed());
        const std::string refused = altitudeRefusal(caption, boxValue(box).value_or(0.0), ctx_.units());
        if (!refused.empty()) return refuseAt(box, qs(refused));
    }
    return checkEnteredValues(forSave);
}

bool DesignForm::enteredValuesAccepted(bool forSave) {
    refusedBox_ = nullptr;
    const QString refused = checked([this, forSave] { return enteredValuesRefusal(forSave); });
    if (refused.isEmpty()) return true;
    refuseChecked(refused);
    return false;
}

// The check's message; a failure inside the check is its own message.
QString DesignForm::checked(const std::function<QString()>& check) {
    try {
        return check();
    } catch (...) {
        const QString text = platform::currentFailureText();
        return text.isEmpty() ? QString::fromLatin1(platform::kUnknownFailure) : text;
    }
}

void DesignForm::refuseInput(const QString& message) {
    platform::showMessage(this, kCheckTitle, message, Icon::Critical);
}

QString DesignForm::captionOf(const RequiredValue& value) const {
    QString caption;
    QWidget* named = controls_.widget(value.caption);
    if (const auto* label = qobject_cast<QLabel*>(named)) caption = label->text();
    else if (const auto* list = qobject_cast<QComboBox*>(named)) caption = list->currentText();
    caption = caption.trimmed();
    if (value.system) caption += QStringLiteral(" for %1 System").arg(QLatin1String(value.system));
    return caption;
}

QString DesignForm::numberBoxRefusal() {
    for (const NumberBox& number : numberBoxes()) {
        if (!number.applies) continue;
        QLineEdit* box = controls_.text(number.box);
        if (box->text().trimmed().isEmpty()) continue;
        const std::string caption = ss(captionOf({number.box, number.caption, true, false, number.system}));
        const std::optional<double> value = boxValue(box);
        if (!value) return refuseAt(box, qs(caption + " has to be a number"));
        std::string refused;
        switch (number.range) {
        case NumberRange::Largest: refused = largestNumberRefusal(caption, *value); break;
        case NumberRange::AboveFreezing: refused = largestNumberRefusal(caption, *value, false); break;
        case NumberRange::Altitude: refused = altitudeRefusal(caption, *value, ctx_.units()); break;
        case NumberRange::EnteringAir: refused = enteringAirRefusal(caption, *value, ctx_.units()); break;
        case NumberRange::Window: break;
        }
        if (!refused.empty()) return refuseAt(box, qs(refused));
    }
    return {};
}

QString DesignForm::firstMissing(std::span<const RequiredValue> values) {
    for (const RequiredValue& value : values) {
        if (!value.applies) continue;
        QWidget* box = controls_.widget(value.box);
        QString text;
        if (const auto* line = qobject_cast<QLineEdit*>(box)) text = line->text();
        else if (const auto* list = qobject_cast<QComboBox*>(box)) text = list->currentText();
        text = text.trimmed();
        const QString caption = captionOf(value);
        if (text.isEmpty()) return refuseAt(box, caption + QStringLiteral(" is not entered"));
        const std::optional<double> number = numberValue(ss(text));
        if (!number) return refuseAt(box, caption + QStringLiteral(" has to be a number"));
        // The number the box stands for: a stored 0.01 shown as "0.0" is 0.01.
        const auto* line = qobject_cast<const QLineEdit*>(box);
        const std::optional<double> held = line ? heldValue(line) : std::nullopt;
        if (value.positive && !(held.value_or(*number) > 0))
            return refuseAt(box, caption + QStringLiteral(" has to be greater than 0"));
    }
    return {};
}

QString DesignForm::firstEnteringAirRefused(std::span<const RequiredValue> airBoxes) {
    for (const RequiredValue& value : airBoxes) {
        if (!value.applies) continue;
        QLineEdit* box = controls_.text(value.box);
        // The number the box stands for: a standard condition held unrounded.
        const std::optional<double> number = boxValue(box);
        if (!number) continue;
        const std::string refused = enteringAirRefusal(ss(captionOf(value)), *number, ctx_.units());
        if (!refused.empty()) return refuseAt(box, qs(refused));
    }
    return {};
}

QString DesignForm::refuseAt(QWidget* box, const QString& message) {
    refusedBox_ = box;
    return message;
}

QString DesignForm::refuseFrozenFluid(const char* box, const char* caption, std::string_view fluidCode,
                                      double concentrationPct, std::string_view system) {
    auto* line = qobject_cast<QLineEdit*>(controls_.widget(box));
    const std::optional<double> typed = line ? numberValue(ss(line->text())) : std::nullopt;
    if (!typed) return {};
    const double temperature = *typed;
    const std::string named = ss(controls_.label(caption)->text().trimmed());
    if (fluidFreezesAt(fluidCode, concentrationPct, temperature, ctx_.units()))
        return refuseAt(line, qs(fluidFreezingMessage(named, system, fluidCode, concentrationPct, ctx_.units())));
    if (system == "Heating" && fluidTooHotAt(fluidCode, temperature, ctx_.units()))
        return refuseAt(line, qs(fluidTooHotMessage(named, system, fluidCode, ctx_.units())));
    return {};
}

QString DesignForm::refuseFrozenListedFluid(const char* box, const char* caption, const char* fluidList,
                                            const char* percentBox, std::string_view system) {
    const std::string_view fluidCode = catalog::FluidCodeAt(controls_.list(fluidList)->currentIndex());
    const double concentrationPct = numberValue(ss(controls_.text(percentBox)->text())).value_or(0.0);
    return refuseFrozenFluid(box, caption, fluidCode, concentrationPct, system);
}

QString DesignForm::refuseFluidAgainstAir(CoilDuty duty, const char* box, const char* caption, const char* airBox,
                                          const char* airCaption, std::string_view fluidCode) {
    // The number the box stands for: a standard condition or a mix held
    // unrounded; a number of any length reads without failing.
    const std::optional<double> air = boxValue(controls_.text(airBox));
    return air ? refuseFluidAgainstAir(duty, box, caption, *air, airCaption, fluidCode) : QString();
}

QString DesignForm::refuseFluidAgainstAir(CoilDuty duty, const char* box, const char* caption, double airDryBulb,
                                          const char* airCaption, std::string_view fluidCode) {
    QLineEdit* fluidLine = controls_.text(box);
    const std::optional<double> typed = boxValue(fluidLine);
    if (!typed) return {};
    const double fluid = *typed;
    if (!fluidOnWrongSideOfAir(duty, fluid, airDryBulb)) return {};
    const std::string named = ss(controls_.label(caption)->text().trimmed());
    const std::string airNamed = ss(controls_.label(airCaption)->text().trimmed());
    return refuseAt(fluidLine,
                    qs(fluidAgainstAirMessage(duty, named, airNamed, fluidCode, fluid, airDryBulb, ctx_.units())));
}

QString DesignForm::refuseListedFluidAgainstAir(CoilDuty duty, const char* box, const char* caption,
                                                const char* airBox, const char* airCaption, const char* fluidList,
                                                std::optional<double> airDryBulb) {
    const std::string_view fluidCode = catalog::FluidCodeAt(controls_.list(fluidList)->currentIndex());
    if (airDryBulb) return refuseFluidAgainstAir(duty, box, caption, *airDryBulb, airCaption, fluidCode);
    return refuseFluidAgainstAir(duty, box, caption, airBox, airCaption, fluidCode);
}

void DesignForm::showTab(int tab) {
    const FlagGuard quiet(bTabWithoutChecks_);
    selectTab(tab);
}

void DesignForm::refuseEnteredValue(const QString& message) {
    // The box first: the message box gives the focus back to it.
    if (QWidget* box = refusedBox_.data()) {
        for (int tab = 0; tab < tabs_->count(); ++tab)
            if (tabs_->widget(tab)->isAncestorOf(box) && tab != currentTab()) showTab(tab);
        box->setFocus(Qt::OtherFocusReason);
        if (auto* line = qobject_cast<QLineEdit*>(box)) line->selectAll();
        else if (auto* list = qobject_cast<QComboBox*>(box); list && list->lineEdit()) list->lineEdit()->selectAll();
    }
    refuseInput(message);
}

void DesignForm::SSTMain_Click(int previousTab) {
    if (bTabWithoutChecks_) return;
    const int tab = currentTab();
    if (previousTab != tab) {
        // A value of the tab left that cannot stand keeps the user there.
        refusedBox_ = nullptr;
        const QString refused = checked([this, previousTab] { return checkLeavingTab(previousTab); });
        if (!refused.isEmpty()) {
            showTab(previousTab);
            refuseChecked(refused);
            return;
        }
    }
    if (previousTab == kModelTab && tab != kModelTab) {
        const QString message = checkedModelInput();
        if (!message.isEmpty()) {
            // Back to the Model tab, unless the message names a box elsewhere.
            if (!refusedBox_) showTab(kModelTab);
            refuseChecked(message);
            return;
        }
        // Straight on to the Submittal tab the design is rated as on the way
        // to the Performance tab: its data sheet is there, and the
        // Performance tab shows the conditions it was rated at. A refused
        // value shows its box's tab, with the focus in the box.
        if ((!ctx_.state().EditDesign || bNeedsRecalc_ || layout_.tabChecksStoredDesign) &&
            !enteredValuesAccepted(false))
            return;
        runCommand(this, kCheckTitle, [this] {
            if (!ctx_.state().EditDesign || bNeedsRecalc_) {
                if (ExecuteDesign()) {
                    setResultsCurrent(true);
                    if (layout_.tabCalculationClearsRecalc) bNeedsRecalc_ = false;
                    rememberRating();
                }
            }
            afterTabCalculation();
        });
    }
    if (currentTab() == kSubmittalTab) runCommand(this, kCheckTitle, [this] { showSubmittal(); });
}

void DesignForm::CmdRefresh_Click() {
    QString message = checkedModelInput();
    if (message.isEmpty()) {
        if (!enteredValuesAccepted(false)) return;
        refusedBox_ = nullptr;
        message = checked([this] { return recalculationCheck(); });
    }
    if (!message.isEmpty()) {
        refuseChecked(message);
        return;
    }
    if (!bNeedsRecalc_) return;
    if (ExecuteDesign()) {
        setResultsCurrent(true);
        rememberRating();
    }
}

// ---- saving -------------------------------------------------------------------

bool DesignForm::checkBeforeSave() {
    if (!bResultsCurrent_) {
        platform::showMessage(this, QStringLiteral("Error in Saving to Database"),
                              QStringLiteral("The design has not been rated: press Recalculate before saving."),
                              Icon::Critical);
        return false;
    }
    const QString message = checkedModelInput();
    if (!message.isEmpty()) {
        refuseChecked(message);
        return false;
    }
    return enteredValuesAccepted(true);
}

void DesignForm::CmdSave_Click() {
    if (!checkBeforeSave()) return;
    runCommand(this, QStringLiteral("Error in Saving to Database"), [this] {
        ProjectState& state = ctx_.state();
        state.ProjectUnsaved = true;
        InitializeInputs();
        InitializeOutputs();
        if (designKey_ == 0)
            throw Error(kAppError, "SaveDataDBFromInput", "The design has not been stored yet: use Save As New.");
        ctx_.store().saveDesign(layout_.table, record(), designKey_);
        recordUnits_ = ctx_.units();
        ctx_.designSaved(*this, false);
        bNeedsRecalc_ = false;
        rememberRating();
    });
}

void DesignForm::CmdSaveasNew_Click() {
    if (!checkBeforeSave()) return;
    runCommand(this, QStringLiteral("Error in Saving to Database"), [this] {
        ProjectState& state = ctx_.state();
        state.ProjectUnsaved = true;
        BSaveAsNew = true;
        InitializeInputs();
        InitializeOutputs();
        // The standard values are fixed before the row is written: a save
        // that then fails leaves them fixed.
        SaveProjectStandardValues();
        designKey_ = ctx_.store().saveDesign(layout_.table, record(), 0);
        recordUnits_ = ctx_.units();
        save_->setVisible(true);
        ctx_.designSaved(*this, true);
        bNeedsRecalc_ = false;
        rememberRating();
    });
}

} // namespace vanto::shell
