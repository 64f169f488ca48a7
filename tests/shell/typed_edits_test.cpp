// What the user's edits may put into a text box, against what the program
// puts there: a shown text is never cut, typing never goes past the limit.
#include "shell/control_table.h"
#include "shell/typed_edits.h"
#include "shell/window_helpers.h"
#include "support/kept_texts.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace vanto::shell {
namespace {

using testing::sameText;

// The Delete key as the windowing system sends it: with the character 127.
void pressDelete(QLineEdit* box) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(127)));
    QApplication::sendEvent(box, &press);
}

constexpr ControlSpec kControls[] = {
    {"TxtName", ControlKind::TextBox, "", "", {120, 120, 2000, 285}},
    {"TxtTag", ControlKind::TextBox, "", "", {120, 520, 2000, 285}, 0, 10},
};

// Every text box of a table: a text of 1 MiB shows whole and comes back as
// it went in; a key typed into it changes nothing, Backspace and Delete
// take characters out, and a part may be replaced by less than it held.
TEST(TypedEdits, ATextTheProgramPutsInStaysWholeAndTypingNeverLengthensIt) {
    QWidget form;
    const Controls controls = buildForm(&form, {"FrmSample", "Sample", 2400, 1000, kControls});
    const QString text = testing::patternedText(testing::kMiB);
    for (const char* name : {"TxtName", "TxtTag"}) {
        SCOPED_TRACE(name);
        QLineEdit* box = controls.text(name);
        box->setText(text);
        EXPECT_TRUE(sameText(box->text(), text));
        EXPECT_TRUE(sameText(enteredText(box), text));

        box->setCursorPosition(3);
        QTest::keyClick(box, Qt::Key_X);
        EXPECT_TRUE(sameText(box->text(), text));
        QTest::keyClick(box, Qt::Key_Backspace);
        pressDelete(box);
        QString expected = text.left(2) + text.mid(4);
        EXPECT_TRUE(sameText(box->text(), expected));
        QTest::keyClick(box, Qt::Key_Y);  // still longer than the limit
        EXPECT_TRUE(sameText(box->text(), expected));

        // The first key replaces the selection, the second would lengthen
        // the text; the Tag's key filter drops both (10 characters and more).
        box->setSelection(0, 4);
        QTest::keyClicks(box, QStringLiteral("Zq"));
        if (QLatin1String(name) == QLatin1String("TxtName")) expected = QStringLiteral("Z") + expected.mid(4);
        EXPECT_TRUE(sameText(box->text(), expected));
    }
}

// Below the limit, an edit is cut where it would pass it: a key typed into
// a full box is dropped, a paste keeps its beginning, and the window hears
// of it. A text typed is given to the record without its blanks at either
// end, a shown one as it stands.
TEST(TypedEdits, TypingAndPastingStopAtTheLimit) {
    QLineEdit tag;
    int cuts = 0;
    limitTypedLength(&tag, 6, [&cuts] { ++cuts; });
    QTest::keyClicks(&tag, QStringLiteral(" abc"));
    tag.setCursorPosition(2);
    QApplication::clipboard()->setText(QStringLiteral("12345"));
    tag.paste();
    EXPECT_EQ(tag.text(), " a12bc");
    EXPECT_EQ(tag.cursorPosition(), 4);
    EXPECT_EQ(cuts, 1);
    QTest::keyClick(&tag, Qt::Key_Z);
    EXPECT_EQ(tag.text(), " a12bc");
    EXPECT_EQ(cuts, 2);
    EXPECT_EQ(enteredText(&tag), "a12bc");
    tag.setText(QStringLiteral(" a12bc  "));
    EXPECT_EQ(enteredText(&tag), " a12bc  ");

    // The toolkit's usual limit holds what is pasted into a box without one.
    QLineEdit name;
    limitTypedLength(&name, kTypedTextLength);
    QApplication::clipboard()->setText(testing::patternedText(kTypedTextLength + 7));
    name.paste();
    EXPECT_EQ(name.text().size(), kTypedTextLength);
}

// A full box of the key filter (LimitTextLength) passes Backspace and Delete.
TEST(TypedEdits, DeleteIsNoTypedCharacter) {
    QLineEdit tag;
    installTextLengthLimit(&tag, 3);
    tag.setText(QStringLiteral("abcdef"));
    tag.setCursorPosition(0);
    pressDelete(&tag);
    EXPECT_EQ(tag.text(), "bcdef");
    tag.end(false);
    QTest::keyClick(&tag, Qt::Key_Backspace);
    EXPECT_EQ(tag.text(), "bcde");
}

} // namespace
} // namespace vanto::shell
