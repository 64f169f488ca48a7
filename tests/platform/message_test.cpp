// The real message box: a short text in a box that would be narrower than
// its title still shows the title whole.
#include "platform/message.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace vanto::platform {
namespace {

TEST(MessageBox, IsWideEnoughForItsTitle) {
    for (const QString& title : {QStringLiteral("Error in Calculation"), QStringLiteral("Error in Saving to Database")}) {
        int width = 0;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            width = box->width();
            box->accept();
        });
        EXPECT_EQ(showMessage(nullptr, title, QStringLiteral("x"), Icon::Critical), Answer::Ok);
        // The title in a bold face, beside the title bar's icon and buttons.
        QFont bold = QApplication::font();
        bold.setBold(true);
        EXPECT_GE(width, QFontMetrics(bold).horizontalAdvance(title) + 100) << title.toStdString();
        EXPECT_GE(width, titleBarWidth(title)) << title.toStdString();
    }
}

// A box wraps a long text between words, never between a number and its
// unit ("32.0 °F" is not split over two lines).
TEST(MessageBox, KeepsANumberAndItsUnitOnOneLine) {
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown = box->text();
        box->accept();
    });
    showMessage(nullptr, QStringLiteral("Error in Calculation"),
                QStringLiteral("Entering Fluid Temperature for Cooling System has to be at least 19.2 °F: "
                               "Propylene Glycol 20 % freezes below it; -7.1 °C"),
                Icon::Critical);
    EXPECT_EQ(shown, QStringLiteral("Entering Fluid Temperature for Cooling System has to be at least "
                                    "19.2\u00A0°F: Propylene Glycol 20\u00A0% freezes below it; -7.1\u00A0°C"));
}

} // namespace
} // namespace vanto::platform
