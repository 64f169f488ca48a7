// The disclaimer window: the user agrees to reach the main window, and each
// agreed start appends one line to the usage log. Declining, or closing the
// window, leaves no window open, which ends the program.
#pragma once

#include <QWidget>

#include <functional>

class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace vanto::shell {

class FrmDisclaimer : public QWidget {
    Q_OBJECT
public:
    // agreed shows the main window; it runs before the disclaimer closes.
    explicit FrmDisclaimer(std::function<void()> agreed, QWidget* parent = nullptr);

    // The product name followed by the disclaimer.
    static QString disclaimerText();

    QPlainTextEdit* TxtDisclaimer() const { return txtDisclaimer_; }
    QRadioButton* OptDisclaim(int index) const { return index == 0 ? agree_ : decline_; }
    QPushButton* cmdOK() const { return cmdOK_; }

    void cmdOK_Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void WriteUsageLog();

    std::function<void()> agreed_;
    QPlainTextEdit* txtDisclaimer_ = nullptr;
    QRadioButton* agree_ = nullptr;
    QRadioButton* decline_ = nullptr;
    QPushButton* cmdOK_ = nullptr;
};

} // namespace vanto::shell
