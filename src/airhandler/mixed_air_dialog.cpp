#include "airhandler/mixed_air_dialog.h"

#include "airhandler/frm_air_handler.h"
#include "airhandler/mixed_air.h"
#include "airhandler/text_box_binding.h"
#include "common/error.h"
#include "common/numtext.h"
#include "common/text_pieces.h"
#include "platform/command.h"
#include "platform/message.h"
#include "shell/field_binding.h"
#include "shell/held_values.h"
#include "shell/main_window.h"
#include "shell/shell_context.h"
#include "shell/text_convert.h"
#include "shell/unit_labels.h"
#include "shell/window_helpers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <utility>

namespace vanto::airhandler {
namespace {

using shell::ControlKind;
using shell::ControlSpec;
using shell::qs;
namespace look = shell::look;

constexpr unsigned kBox = look::Numeric | look::SelectAll;
constexpr unsigned kShareLabel = look::Boxed | look::Centered;

// The summer frame above the winter frame, each with its share row (return
// air, slider, fresh air) over a return-air and a fresh-air frame; OK and
// Cancel below. Each temperature has its unit beside it (lblUnit_<box>).
constexpr ControlSpec kControls[] = {
    {"Frame1", ControlKind::GroupBox, "Summer Condition", "", {120, 120, 6240, 2700}},
    {"Label1", ControlKind::Label, "%Return Air", "Frame1", {240, 300, 1200, 255}},
    {"lblRASummer", ControlKind::Label, "100", "Frame1", {240, 600, 900, 315}, kShareLabel},
    {"SldrSummer", ControlKind::Slider, "", "Frame1", {1260, 570, 3420, 375}},
    {"Label2", ControlKind::Label, "%Fresh  Air", "Frame1", {4800, 300, 1300, 255}},
    {"txtMACTL_4", ControlKind::TextBox, "", "Frame1", {4800, 600, 900, 315}, kBox},
    {"Frame2", ControlKind::GroupBox, "Return Air", "Frame1", {240, 1080, 2820, 1500}},
    {"Label4", ControlKind::Label, "Dry Bulb", "Frame2", {120, 360, 1020, 255}},
    {"txtMACTL_0", ControlKind::TextBox, "", "Frame2", {1140, 330, 975, 315}, kBox},
    {"lblUnit_0", ControlKind::Label, "", "Frame2", {2175, 360, 570, 255}},
    {"Label5", ControlKind::Label, "Wet Bulb", "Frame2", {120, 840, 1020, 255}},
    {"txtMACTL_1", ControlKind::TextBox, "", "Frame2", {1140, 810, 975, 315}, kBox},
    {"lblUnit_1", ControlKind::Label, "", "Frame2", {2175, 840, 570, 255}},
    {"Frame3", ControlKind::GroupBox, "Fresh Air", "Frame1", {3180, 1080, 2820, 1500}},
    {"Label6", ControlKind::Label, "Dry Bulb", "Frame3", {120, 360, 1020, 255}},
    {"txtMACTL_2", ControlKind::TextBox, "", "Frame3", {1140, 330, 975, 315}, kBox},
    {"lblUnit_2", ControlKind::Label, "", "Frame3", {2175, 360, 570, 255}},
    {"Label7", ControlKind::Label, "Wet Bulb", "Frame3", {120, 840, 1020, 255}},
    {"txtMACTL_3", ControlKind::TextBox, "", "Frame3", {1140, 810, 975, 315}, kBox},
    {"lblUnit_3", ControlKind::Label, "", "Frame3", {2175, 840, 570, 255}},

    {"frmWinter", ControlKind::GroupBox, "Winter Condition", "", {120, 2940, 6240, 2280}},
    {"Label3", ControlKind::Label, "%Return Air", "frmWinter", {240, 300, 1200, 255}},
    {"lblRAWinter", ControlKind::Label, "100", "frmWinter", {240, 600, 900, 315}, kShareLabel},
    {"SldrWinter", ControlKind::Slider, "", "frmWinter", {1260, 570, 3420, 375}},
    {"Label14", ControlKind::Label, "%Fresh Air", "frmWinter", {4800, 300, 1300, 255}},
    {"txtMACTL_5", ControlKind::TextBox, "", "frmWinter", {4800, 600, 900, 315}, kBox},
    {"Frame6", ControlKind::GroupBox, "Return Air", "frmWinter", {240, 1080, 2820, 1080}},
    {"Label8", ControlKind::Label, "Dry Bulb", "Frame6", {120, 360, 1020, 255}},
    {"txtMACTL_6", ControlKind::TextBox, "", "Frame6", {1140, 330, 975, 315}, kBox},
    {"lblUnit_6", ControlKind::Label, "", "Frame6", {2175, 360, 570, 255}},
    {"Frame5", ControlKind::GroupBox, "Fresh Air", "frmWinter", {3180, 1080, 2820, 1080}},
    {"Label9", ControlKind::Label, "Dry Bulb", "Frame5", {120, 360, 1020, 255}},
    // Winter outside air is often below zero.
    {"txtMACTL_7", ControlKind::TextBox, "", "Frame5", {1140, 330, 975, 315}, kBox | look::Signed},
    {"lblUnit_7", ControlKind::Label, "", "Frame5", {2175, 360, 570, 255}},

    {"cmdOK", ControlKind::Button, "OK", "", {1920, 5400, 1215, 375}},
    {"cmdCancel", ControlKind::Button, "Cancel", "", {3360, 5400, 1215, 375}},
};
constexpr shell::FormSpec kForm{"FrmMixAir", "Mixed Air", 6480, 6210, kControls};

// The temperatures' unit captions.
constexpr const char* kUnitCaptions[] = {"lblUnit_0", "lblUnit_1", "lblUnit_2", "lblUnit_3", "lblUnit_6", "lblUnit_7"};

constexpr const char* kBoxes[] = {"txtMACTL_0", "txtMACTL_1", "txtMACTL_2", "txtMACTL_3",
                                  "txtMACTL_4", "txtMACTL_5", "txtMACTL_6", "txtMACTL_7"};
constexpr const char* kWinterContainers[] = {"frmWinter", "Frame5", "Frame6"};

// The boxes' Tags: the columns they are bound to (text_box_binding.h).
constexpr const char* kTags[] = {"RDBE", "RWBE", "ODBE", "OWBE", "CFMR", "HCFMR", "HRDBE", "HODBE"};
const QString kArray = QStringLiteral("txtMACTL");

// The box bound to a mixing column.
const char* boxOf(std::string_view column) {
    for (std::size_t i = 0; i < std::size(kTags); ++i)
        if (column == kTags[i]) return kBoxes[i];
    throw Error(kAppError, "MixedAir", "The mixed-air dialog has no box for " + std::string(column) + ".");
}

} // namespace

FrmMixAir::FrmMixAir(QWidget* mainWindow, DesignValues& row, UnitSystem units, bool heats,
                     std::function<void()> clearOutput, MixedAirTyped* typed, MixFogCheck fogCheck)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      row_(row),
      units_(units),
      heats_(heats),
      typed_(typed),
      clearOutput_(std::move(clearOutput)),
      fogCheck_(std::move(fogCheck)),
      controls_(shell::buildForm(this, kForm)) {
    setModal(true);
    setTags(this, kArray, kTags);
    for (const char* caption : kUnitCaptions)
        controls_.label(caption)->setText(shell::unitCaption(shell::UnitCaption::UnitTemp, units));
    for (const char* share : {"txtMACTL_4", "txtMACTL_5"}) {
        controls_.text(share)->setText(QStringLiteral("0"));
        controls_.text(share)->setAlignment(Qt::AlignCenter);
    }
    for (const char* slider : {"SldrSummer", "SldrWinter"}) controls_.slider(slider)->setRange(0, 100);
    // Every handler runs through the command boundary.
    for (const char* box : kBoxes)
        connect(controls_.text(box), &QLineEdit::textChanged, this, [this] {
            run([this] {
                if (!bLoading_ && clearOutput_) clearOutput_();
            });
        });
    // A typed share moves its slider and the return air beside it at once.
    connect(controls_.text("txtMACTL_4"), &QLineEdit::textChanged, this,
            [this] { run([this] { positionSlider("SldrSummer", "txtMACTL_4", "lblRASummer"); }); });
    connect(controls_.text("txtMACTL_5"), &QLineEdit::textChanged, this,
            [this] { run([this] { positionSlider("SldrWinter", "txtMACTL_5", "lblRAWinter"); }); });
    connect(controls_.slider("SldrSummer"), &QSlider::valueChanged, this, [this](int position) {
        run([&] { sliderChanged(position, "txtMACTL_4", "lblRASummer"); });
    });
    connect(controls_.slider("SldrWinter"), &QSlider::valueChanged, this, [this](int position) {
        run([&] { sliderChanged(position, "txtMACTL_5", "lblRAWinter"); });
    });
    connect(controls_.button("cmdOK"), &QPushButton::clicked, this, [this] { run([this] { cmdOK_Click(); }); });
    connect(controls_.button("cmdCancel"), &QPushButton::clicked, this,
            [this] { run([this] { cmdCancel_Click(); }); });

    // Load.
    shell::CenterFormOnScreen(this, 0, 0);
    shell::CenterInParent(mainWindow, this);
    bLoading_ = true;
    // The temperatures in the window's decimals, each held unrounded: OK
    // without an edit gives the row back as it was.
    const std::string temperature = shell::displayPattern(shell::Display::Fmt, units);
    RecordsetToForm(this, row_, kArray, units, [&temperature](std::string_view column) {
        return sameCodeIgnoringCase(column, "CFMR") || sameCodeIgnoringCase(column, "HCFMR") ? std::string()
                                                                                             : temperature;
    });
    showTyped();
    bLoading_ = false;
    // After loading: the zeros it may write over the winter values are edits.
    SetWinterConditionEnabled(heats);
    positionSlider("SldrSummer", "txtMACTL_4", "lblRASummer");
    positionSlider("SldrWinter", "txtMACTL_5", "lblRAWinter");
    // Opened to correct a value or an air the window refused: the cursor is there.
    if (!focusRefusedValue()) focusImpossibleAir();
}

FrmMixAir::~FrmMixAir() = default;

void FrmMixAir::run(const std::function<void()>& body) { platform::runCommand(this, windowTitle(), body); }

void FrmMixAir::SetWinterConditionEnabled(bool heats) {
    controls_.widget("frmWinter")->setEnabled(heats);
    for (const char* container : kWinterContainers)
        shell::EnableContainerControls(this, QLatin1String(container), heats);
    if (heats) return;
    // The winter share and temperatures, the text boxes of those frames.
    for (const char* box : {"txtMACTL_5", "txtMACTL_6", "txtMACTL_7"})
        controls_.text(box)->setText(QStringLiteral("0"));
}

// The slider stands at the share the box holds (the box keeps its text, a
// share the slider cannot show puts it at its nearest end); the return air
// is the rest.
void FrmMixAir::positionSlider(const char* slider, const char* share, const char* returnAir) {
    QSlider* s = controls_.slider(slider);
    {
        const QSignalBlocker quiet(s);
        s->setValue(sharePosition(controls_.text(share)->text().toStdString()));
    }
    controls_.label(returnAir)->setText(QString::number(100 - s->value()));
}

void FrmMixAir::sliderChanged(int position, const char* share, const char* returnAir) {
    controls_.text(share)->setText(QString::number(position));
    controls_.label(returnAir)->setText(QString::number(100 - position));
}

std::optional<SummerAir> FrmMixAir::focusImpossibleAir() {
    const auto number = [this](const char* box) { return textToNumber(shell::ss(controls_.text(box)->text())); };
    const auto air = impossibleSummerAir(number("txtMACTL_0"), number("txtMACTL_1"), number("txtMACTL_2"),
                                         number("txtMACTL_3"));
    if (air) {
        QLineEdit* wetBulb = controls_.text(*air == SummerAir::Return ? "txtMACTL_1" : "txtMACTL_3");
        wetBulb->setFocus(Qt::OtherFocusReason);
        wetBulb->selectAll();
    }
    return air;
}

std::optional<std::string> FrmMixAir::focusRefusedValue() {
    for (const MixedAirBox& mixed : kMixedAirBoxes) {
        if (mixed.winter && !heats_) continue;
        QLineEdit* box = controls_.text(boxOf(mixed.column));
        std::string refusal = mixedAirValueRefusal(mixed, shell::ss(box->text()), false, units_);
        if (refusal.empty()) continue;
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        return refusal;
    }
    return std::nullopt;
}

void FrmMixAir::cmdOK_Click() {
    if (const auto refusal = focusRefusedValue()) {
        platform::showMessage(this, QStringLiteral("Error in Calculation"), qs(*refusal), platform::Icon::Critical);
        return;
    }
    if (const auto air = focusImpossibleAir()) {
        platform::showMessage(this, QStringLiteral("Error in Calculation"), qs(wetBulbAboveDryBulbMessage(*air)),
                              platform::Icon::Critical);
        return;
    }
    if (fogCheck_) {
        const auto number = [this](const char* box) { return textToNumber(shell::boxNumber(controls_.text(box))); };
        const std::string fog = fogCheck_(number("txtMACTL_4"), number("txtMACTL_0"), number("txtMACTL_1"),
                                          number("txtMACTL_2"), number("txtMACTL_3"));
        if (!fog.empty()) {
            QLineEdit* share = controls_.text("txtMACTL_4");
            share->setFocus(Qt::OtherFocusReason);
            share->selectAll();
            platform::showMessage(this, QStringLiteral("Error in Calculation"), qs(fog), platform::Icon::Critical);
            return;
        }
    }
    FormToRecordset(this, row_, kArray);
    keepTyped();
    accept();
}

void FrmMixAir::showTyped() {
    if (!typed_) return;
    for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
        const auto entry = typed_->find(kTags[i]);
        if (entry == typed_->end() || entry->second.units != units_) continue;
        QLineEdit* box = controls_.text(kBoxes[i]);
        if (shell::boxNumber(box) == formatNumber(textToNumber(shell::ss(entry->second.text))))
            box->setText(entry->second.text);
    }
}

void FrmMixAir::keepTyped() {
    if (!typed_) return;
    for (std::size_t i = 0; i < std::size(kBoxes); ++i) {
        const QLineEdit* box = controls_.text(kBoxes[i]);
        if (shell::heldValue(box) || box->text().trimmed().isEmpty()) typed_->erase(kTags[i]);
        else (*typed_)[kTags[i]] = {box->text(), units_, std::nullopt};
    }
}

void FrmMixAir::cmdCancel_Click() { reject(); }

void openMixedAir(QWidget* mainWindow, DesignValues& row, bool& bMASet, UnitSystem units, bool heats,
                  const std::function<void()>& clearOutput, MixedAirTyped* typed, const MixFogCheck& fogCheck) {
    if (!bMASet) {
        seedMixingColumns(row, units);
        bMASet = true;
    }
    FrmMixAir dialog(mainWindow, row, units, heats, clearOutput, typed, fogCheck);
    dialog.exec();
}

void showMixedAirDialog(FrmAirHandler& window) {
    shell::ShellContext& ctx = window.shellContext();
    const bool heats = window.optsys(0)->isChecked() || window.optsys(1)->isChecked();
    openMixedAir(
        ctx.mainWindow(), window.mAHrs(), window.bMASet, ctx.units(), heats, [&window] { window.ClearOutput(false); },
        &window.mixedAirTyped, [&window](double outsidePct, double rdbe, double rwbe, double odbe, double owbe) {
            return window.mixedAirFog({outsidePct, rdbe, rwbe, odbe, owbe, 0, 0}, false);
        });
    // The entering-air boxes show the mix the dialog left, whatever a rating
    // then makes of it; the results follow the airs the row now holds (a
    // cancel, or OK on the same airs, keeps them; other airs empty them,
    // whether or not the mix they give shows otherwise).
    window.showMixedAir();
    window.ClearOutput(false);
}

} // namespace vanto::airhandler
