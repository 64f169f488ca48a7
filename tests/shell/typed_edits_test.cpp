// What the user's edits may put into a text box, against what the program
// puts there: a shown text is never cut, typing never goes past the limit,
// and a paste is taken whole or not at all.
#include "shell/control_table.h"
#include "shell/held_values.h"
#include "shell/typed_edits.h"
#include "shell/window_helpers.h"
#include "support/kept_texts.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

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

// Typing stops at the limit, and a paste that would pass it is refused
// whole, the cursor where it was; the window hears of both. A text typed is
// given to the record without its blanks at either end, a shown one as it
// stands.
TEST(TypedEdits, TypingStopsAtTheLimitAndAPasteBeyondItIsRefused) {
    QLineEdit tag;
    int refusals = 0;
    limitTypedLength(&tag, 6, [&refusals] { ++refusals; });
    QTest::keyClicks(&tag, QStringLiteral(" abc"));
    tag.setCursorPosition(2);
    QApplication::clipboard()->setText(QStringLiteral("12345"));
    tag.paste();
    EXPECT_EQ(tag.text(), " abc");
    EXPECT_EQ(tag.cursorPosition(), 2);
    EXPECT_EQ(refusals, 1);
    QApplication::clipboard()->setText(QStringLiteral("12"));
    tag.paste();
    EXPECT_EQ(tag.text(), " a12bc");
    EXPECT_EQ(tag.cursorPosition(), 4);
    QTest::keyClick(&tag, Qt::Key_Z);
    EXPECT_EQ(tag.text(), " a12bc");
    EXPECT_EQ(refusals, 2);
    EXPECT_EQ(enteredText(&tag), "a12bc");
    tag.setText(QStringLiteral(" a12bc  "));
    EXPECT_EQ(enteredText(&tag), " a12bc  ");

    // The toolkit's usual limit holds what is pasted into a box without one.
    QLineEdit name;
    limitTypedLength(&name, kTypedTextLength);
    QApplication::clipboard()->setText(testing::patternedText(kTypedTextLength + 7));
    name.paste();
    EXPECT_TRUE(name.text().isEmpty());
    QApplication::clipboard()->setText(testing::patternedText(kTypedTextLength));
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

// A paste into a box of each kind, built as the windows build theirs: into
// the box's text with its cursor at `at` or, with `length`, its text from
// `at` selected. A paste holding a character the box refuses, or one that
// does not fit, leaves the box as it was: its text, its cursor or selection,
// and whether the user changed it; the window hears of no edit. Blanks and
// line breaks around a pasted number are no part of it.
constexpr ControlSpec kPasteControls[] = {
    {"TxtAlt", ControlKind::TextBox, "", "", {120, 120, 2000, 285}, look::Numeric | look::SelectAll},
    {"TxtCWE", ControlKind::TextBox, "", "", {120, 520, 2000, 285}, look::Numeric | look::Signed},
    {"TxtUnitTag", ControlKind::TextBox, "", "", {120, 920, 2000, 285}, look::SelectAll, 10},
    {"TxtJobName", ControlKind::TextBox, "", "", {120, 1320, 2000, 285}},
};

struct PasteCase {
    const char* name;
    const char* box;
    const char* text;  // the box's text before, as typed
    int at;
    int length;          // of the selection from at; 0: the cursor at at
    const char* pasted;
    const char* taken;   // the box's text after; nullptr: refused, as before
};

void PrintTo(const PasteCase& c, std::ostream* os) { *os << c.name; }

class PasteInto : public ::testing::TestWithParam<PasteCase> {};

TEST_P(PasteInto, TakesItWholeOrLeavesTheBoxAsItWas) {
    const PasteCase& c = GetParam();
    QWidget form;
    const Controls controls = buildForm(&form, {"FrmSample", "Sample", 2400, 1800, kPasteControls});
    QLineEdit* box = controls.text(c.box);
    QTest::keyClicks(box, QString::fromUtf8(c.text));
    ASSERT_EQ(box->text(), QString::fromUtf8(c.text));
    if (c.length > 0) box->setSelection(c.at, c.length);
    else box->setCursorPosition(c.at);
    box->setModified(false);  // as a box the program filled and the user selected in
    const QSignalSpy edits(box, &QLineEdit::textEdited);

    QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
    box->paste();
    if (c.taken) {
        EXPECT_EQ(box->text(), QString::fromUtf8(c.taken));
        EXPECT_EQ(edits.count(), 1);
        EXPECT_TRUE(box->isModified());
        return;
    }
    EXPECT_EQ(box->text(), QString::fromUtf8(c.text));
    EXPECT_EQ(edits.count(), 0);
    EXPECT_FALSE(box->isModified());
    if (c.length > 0) {
        EXPECT_EQ(box->selectionStart(), c.at);
        EXPECT_EQ(box->selectedText().size(), c.length);
    } else {
        EXPECT_EQ(box->cursorPosition(), c.at);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, PasteInto,
    ::testing::Values(
        PasteCase{"NumberNegative", "TxtAlt", "", 0, 0, "-5000", nullptr},
        PasteCase{"NumberOverASelection", "TxtAlt", "2750", 0, 4, "-5000", nullptr},
        PasteCase{"NumberThousands", "TxtAlt", "", 0, 0, "5,000", nullptr},
        PasteCase{"NumberWithItsUnit", "TxtAlt", "12", 0, 2, "78.5\u00b0F", nullptr},
        PasteCase{"NumberWithATab", "TxtAlt", "", 0, 0, "50\t00", nullptr},
        PasteCase{"NumberInside", "TxtAlt", "80.25", 2, 0, "1x", nullptr},
        PasteCase{"BlanksOnly", "TxtAlt", "80.25", 0, 5, "  \n", nullptr},
        PasteCase{"NumberFromASpreadsheetCell", "TxtAlt", "", 0, 0, " 5000\r\n", "5000"},
        PasteCase{"NumberOverASelectionTaken", "TxtAlt", "80.25", 0, 5, "72.75", "72.75"},
        PasteCase{"NumberInsideTaken", "TxtAlt", "80.25", 2, 0, "9", "809.25"},
        PasteCase{"SignedInFront", "TxtCWE", "", 0, 0, "-12.5", "-12.5"},
        PasteCase{"SignedInFrontOfDigits", "TxtCWE", "45", 0, 0, "-", "-45"},
        PasteCase{"SignedInside", "TxtCWE", "45", 1, 0, "-3", nullptr},
        PasteCase{"SignedTwice", "TxtCWE", "-4", 2, 0, "-1", nullptr},
        PasteCase{"SignedBeforeItsMinus", "TxtCWE", "-4", 0, 0, "-1", nullptr},
        PasteCase{"TagTooLong", "TxtUnitTag", "FC-1", 4, 0, "-EAST-WING", nullptr},
        PasteCase{"TagOverItsTextTooLong", "TxtUnitTag", "FC-1", 0, 4, "FC-101-WEST", nullptr},
        PasteCase{"TagFits", "TxtUnitTag", "FC-1", 4, 0, "-EAST", "FC-1-EAST"},
        PasteCase{"TagKeepsItsBlanks", "TxtUnitTag", "", 0, 0, " FC 2 ", " FC 2 "},
        PasteCase{"TextAsPasted", "TxtJobName", "Harbor", 6, 0, "\t-5,000 ft ", "Harbor\t-5,000 ft "}),
    [](const auto& info) { return std::string(info.param.name); });

// A number the program shows stands for its unrounded value; a refused
// paste leaves it so.
TEST(TypedEdits, ARefusedPasteLeavesAShownNumberAsItStood) {
    QWidget form;
    const Controls controls = buildForm(&form, {"FrmSample", "Sample", 2400, 1800, kPasteControls});
    QLineEdit* box = controls.text("TxtAlt");
    showHeld(box, 26.666666667, UnitSystem::English, "#0.0");
    ASSERT_EQ(box->text(), "26.7");
    box->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("-5000"));
    box->paste();
    EXPECT_EQ(box->text(), "26.7");
    EXPECT_EQ(boxNumber(box), "26.66667");
}

} // namespace
} // namespace vanto::shell
