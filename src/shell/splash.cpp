#include "shell/splash.h"

#include "platform/command.h"
#include "shell/app_title.h"
#include "shell/pictures.h"
#include "shell/window_helpers.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QTimer>

namespace vanto::shell {

frmSplash::frmSplash(std::function<void()> next, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint), next_(std::move(next)) {
    setObjectName(QStringLiteral("frmSplash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twips(7380), twips(4245));
    setFocusPolicy(Qt::StrongFocus);

    frame1_ = new QFrame(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setGeometry(twips(150), twips(60), twips(7080), twips(4050));
    QPalette pal = frame1_->palette();
    pal.setColor(QPalette::Window, QColor(0, 0, 128));
    frame1_->setPalette(pal);
    frame1_->setAutoFillBackground(true);
    frame1_->installEventFilter(this);

    logo_ = new QLabel(frame1_);
    logo_->setObjectName(QStringLiteral("imgLogo"));
    logo_->setScaledContents(true);
    logo_->setGeometry(0, 0, twips(7095), twips(4065));
    logo_->setPixmap(QPixmap::fromImage(drawLogoPicture(logo_->size())));
    logo_->installEventFilter(this);  // the picture fills the frame: a click on it is one on the frame

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setSingleShot(true);
    timer1_->setInterval(kShowMs);
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    timer1_->start();

    CenterFormOnScreen(this, 0, 0);
}

void frmSplash::Timer1_Timer() {
    if (done_) return;
    done_ = true;
    timer1_->stop();
    // The next window shows first, so the program never runs without one.
    platform::runCommand(this, AppTitle(), [this] {
        if (next_) next_();
    });
    close();
}

void frmSplash::keyPressEvent(QKeyEvent*) { Timer1_Timer(); }

bool frmSplash::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == frame1_ || watched == logo_) && event->type() == QEvent::MouseButtonPress) {
        Timer1_Timer();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace vanto::shell
