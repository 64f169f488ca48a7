// The splash window, the program's first window: the logo for two seconds,
// or until a key is pressed or its frame is clicked; then it hands over to
// the next window (the disclaimer) and closes.
#pragma once

#include <QWidget>

#include <functional>

class QFrame;
class QLabel;
class QTimer;

namespace vanto::shell {

class frmSplash : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShowMs = 2000;

    // next shows the following window; it runs once, before the splash closes.
    explicit frmSplash(std::function<void()> next, QWidget* parent = nullptr);

    QTimer* Timer1() const { return timer1_; }
    QFrame* Frame1() const { return frame1_; }

    // The timer's tick, a key or a click on the frame: go on at once.
    void Timer1_Timer();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> next_;
    QTimer* timer1_ = nullptr;
    QFrame* frame1_ = nullptr;
    QLabel* logo_ = nullptr;
    bool done_ = false;
};

} // namespace vanto::shell
