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

} // namespace
} // namespace vanto::platform
