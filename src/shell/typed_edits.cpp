#include "shell/typed_edits.h"

#include <QApplication>
#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace vanto::shell {
namespace {

// The limits of one box, and the text its last change left, which the next
// edit started from.
class TypedEdits final : public QObject {
public:
    explicit TypedEdits(QLineEdit* box) : QObject(box), box_(box), before_(box->text()) {
        setObjectName(kName);
        // The box's own limit would cut what the program puts in: this
        // object holds the user's edits to the limits instead.
        box->setMaxLength(std::numeric_limits<int>::max());
        // The box reports an edit before the change it made, so before_
        // still holds the text the edit started from. It is read from the
        // box, never from the signal: a change made while an edit is
        // reported arrives first, and its edit's own report then tells of a
        // text the box no longer holds.
        connect(box, &QLineEdit::textEdited, this, [this] { edited(); });
        connect(box, &QLineEdit::textChanged, this, [this] { before_ = box_->text(); });
    }

    // The box's one object, found by its name (the class has no meta-object of its own).
    static TypedEdits* of(QLineEdit* box) {
        auto* edits = box->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly);
        return edits ? static_cast<TypedEdits*>(edits) : new TypedEdits(box);
    }

    int maxLength = kTypedTextLength;
    TypedCharacters allowed = TypedCharacters::Any;
    std::function<void()> cut;

private:
    static constexpr QLatin1StringView kName{"vantoTypedEdits"};

    bool typable(QChar c, qsizetype at, const QString& after) const {
        if (allowed == TypedCharacters::Any) return true;
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.')) return true;
        // A minus in front of a number that has none.
        return allowed == TypedCharacters::SignedNumber && c == QLatin1Char('-') && at == 0 &&
               !after.contains(QLatin1Char('-'));
    }

    void edited() {
        const QString now = box_->text();
        const qsizetype longest = std::max<qsizetype>(maxLength, before_.size());
        if (allowed == TypedCharacters::Any && now.size() <= longest) return;

        // What the edit put in lies between what it left unchanged at
        // either end.
        qsizetype head = 0;
        while (head < now.size() && head < before_.size() && now[head] == before_[head]) ++head;
        qsizetype tail = 0;
        while (tail < now.size() - head && tail < before_.size() - head &&
               now[now.size() - 1 - tail] == before_[before_.size() - 1 - tail])
            ++tail;
        const QString inserted = now.mid(head, now.size() - head - tail);
        const QString after = now.right(tail);

        QString kept;
        for (const QChar c : inserted)
            if (typable(c, head + kept.size(), after)) kept += c;
        const bool filtered = kept.size() != inserted.size();
        const qsizetype room = longest - (now.size() - inserted.size());
        const bool tooLong = kept.size() > room;
        if (tooLong) kept.truncate(std::max<qsizetype>(room, 0));
        if (!filtered && !tooLong) return;

        if (filtered) QApplication::beep();
        box_->setText(now.left(head) + kept + after);
        box_->setCursorPosition(int(head + kept.size()));
        // Still the user's edit (setText took that from the box).
        box_->setModified(true);
        if (tooLong && cut) cut();
    }

    QLineEdit* box_;
    QString before_;
};

} // namespace

void limitTypedLength(QLineEdit* box, int maxLength, std::function<void()> cut) {
    TypedEdits* edits = TypedEdits::of(box);
    edits->maxLength = maxLength;
    edits->cut = std::move(cut);
}

void limitTypedCharacters(QLineEdit* box, TypedCharacters allowed) { TypedEdits::of(box)->allowed = allowed; }

QString enteredText(const QLineEdit* box) { return box->isModified() ? box->text().trimmed() : box->text(); }

} // namespace vanto::shell
