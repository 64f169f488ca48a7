/*
 * Shows the product's disclaimer in a fixed-size window with Agree and Decline options and an OK
 * button. Pressing OK, or Enter anywhere in the window, runs cmdOK_Click. When Agree is checked,
 * it calls the agreed callback, closes the window and appends a usage-log line. When Decline is
 * checked, it only closes the window. The window deletes itself on close.
 */
#include "shell/disclaimer.h"

#include "shell/app_title.h"
#include "shell/form_font.h"
#include "shell/usage_log.h"
#include "shell/window_helpers.h"
#include "platform/app_env.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace vanto::shell {
namespace {

// Positions and sizes are given in twips and converted by twips().
void place(QWidget* w, int left, int top, int width, int height) {
    w->setGeometry(twips(left), twips(top), twips(width), twips(height));
}

// The text begins with a space because disclaimerText puts the product name in front of it.
const char* const kDisclaimer =
    " software is designed to select and estimate performance within the ranges specified in the Vanto fan coil "
    "catalog and by the ARI-410 Standard and Operation Manual. Vanto and its affiliates are not responsible for any "
    "design specification generated using inputs outside of the range cataloged by Vanto and/or the range allowed by "
    "the ARI-410 Standard and Operation Manual. This includes any changes made to the database, input and/or output "
    "files. Output or summary files are not automatically updated.  It is the responsibility of the user to manage "
    "output files to avoid discrepancies between the project file and the output created.  The results of this "
    "program are only an aid to the designer, and are not a substitute for professional design services.  Vanto "
    "accepts no liability for the adequacy of any resulting design or installation.  All data subject to change "
    "without notice.";

} // namespace

QString FrmDisclaimer::disclaimerText() { return productName() + QString::fromLatin1(kDisclaimer); }

// The window has a title bar, a system menu and a close box but no minimise or maximise buttons,
// and it keeps a fixed size.
FrmDisclaimer::FrmDisclaimer(std::function<void()> agreed, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      agreed_(std::move(agreed)) {
    setObjectName(QStringLiteral("FrmDisclaimer"));
    // Any close, whether from OK or the close box, also deletes the window.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(6015), twips(4725));
    setFont(formFont());

    auto* textFrame = new QGroupBox(this);
    textFrame->setObjectName(QStringLiteral("Frame1"));
    place(textFrame, 240, 120, 5535, 3135);
    txtDisclaimer_ = new QPlainTextEdit(textFrame);
    txtDisclaimer_->setObjectName(QStringLiteral("TxtDisclaimer"));
    // The text is read-only and borderless, with its background set to the button colour so it
    // looks like part of the form.
    txtDisclaimer_->setReadOnly(true);
    txtDisclaimer_->setFrameShape(QFrame::NoFrame);
    txtDisclaimer_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette pal = txtDisclaimer_->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    txtDisclaimer_->setPalette(pal);
    place(txtDisclaimer_, 120, 240, 5295, 2775);

    auto* optionFrame = new QFrame(this);
    optionFrame->setObjectName(QStringLiteral("Frame2"));
    optionFrame->setFrameShape(QFrame::NoFrame);
    place(optionFrame, 240, 3360, 5535, 615);
    agree_ = new QRadioButton(QStringLiteral("Agree to Continue"), optionFrame);
    agree_->setObjectName(QStringLiteral("OptDisclaim_0"));
    place(agree_, 120, 120, 1695, 375);
    decline_ = new QRadioButton(QStringLiteral("Decline to Cancel"), optionFrame);
    decline_->setObjectName(QStringLiteral("OptDisclaim_1"));
    place(decline_, 3600, 120, 1695, 375);
    // The group keeps the two options exclusive, with ids 0 for Agree and 1 for Decline.
    auto* group = new QButtonGroup(this);
    group->setObjectName(QStringLiteral("OptDisclaim"));
    group->addButton(agree_, 0);
    group->addButton(decline_, 1);
    // Agree is checked at the start, so pressing Enter straight away agrees.
    agree_->setChecked(true);

    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    place(cmdOK_, 2160, 4080, 1575, 495);
    // The default button, with the focus: Enter answers the window.
    cmdOK_->setDefault(true);
    cmdOK_->setFocus();
    connect(cmdOK_, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    // Load.
    CenterFormOnScreen(this, 0, 0);
    setWindowTitle(AppTitle());
    txtDisclaimer_->setPlainText(disclaimerText());
}

void FrmDisclaimer::cmdOK_Click() {
    if (agree_->isChecked()) {
        // The callback runs while the window is still open; a null callback is skipped.
        if (agreed_) agreed_();
        close();
        // With WA_DeleteOnClose, Qt deletes the window at a later event, so this call still runs
        // on a live object.
        WriteUsageLog();
    } else {
        // Declining runs no callback and writes no log line.
        close();
    }
}

void FrmDisclaimer::keyPressEvent(QKeyEvent* event) {
    // Enter pressed on an option (which does not take it) reaches the window:
    // it presses the default button, as in a dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() emits clicked, so Enter takes the same path as pressing OK.
        cmdOK_->click();
        return;
    }
    // Every other key gets the widget's usual handling.
    QWidget::keyPressEvent(event);
}

void FrmDisclaimer::WriteUsageLog() {
    // A log that cannot be written never keeps the user from the program.
    appendUsageLine(usageLogPath(), platform::now());
}

} // namespace vanto::shell
