#include "shell/typed_edits.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>
#include <limits>

namespace vanto::shell {
namespace {

// What an edit put in, between what it left unchanged at either end.
struct Edit {
    qsizetype head = 0;  // characters kept in front of it
    QString inserted;
    QString after;  // the text kept behind it
};

bool isLineBreak(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x2028) || c == QChar(0x2029);
}

// What an edit puts into a one-line text box: its line breaks at either end
// go (a spreadsheet's cell brings one), and one inside (CR, LF or CR LF
// alike) stands as a blank, so that the words on either side stay apart
// and nothing else of the text is lost.
QString oneLine(const QString& inserted) {
    qsizetype first = 0, end = inserted.size();
    while (first < end && isLineBreak(inserted[first])) ++first;
    while (end > first && isLineBreak(inserted[end - 1])) --end;
    QString line;
    line.reserve(end - first);
    for (qsizetype i = first; i < end; ++i) {
        if (!isLineBreak(inserted[i])) {
            line += inserted[i];
            continue;
        }
        line += QLatin1Char(' ');
        if (inserted[i] == QLatin1Char('\r') && i + 1 < end && inserted[i + 1] == QLatin1Char('\n')) ++i;
    }
    return line;
}

Edit editBetween(const QString& before, const QString& now) {
    qsizetype head = 0;
    while (head < now.size() && head < before.size() && now[head] == before[head]) ++head;
    qsizetype tail = 0;
    while (tail < now.size() - head && tail < before.size() - head &&
           now[now.size() - 1 - tail] == before[before.size() - 1 - tail])
        ++tail;
    return {head, now.mid(head, now.size() - head - tail), now.right(tail)};
}

// The limits of one box, and the text its last change left, which the next
// edit started from. The box asks it about every change of the user's
// before the change is made (as its validator): a refused edit never
// reaches the box, nor the window's handlers of its edits.
class TypedEdits final : public QValidator {
public:
    explicit TypedEdits(QLineEdit* box)
        : QValidator(box), box_(box), before_(box->text()), beforeModified_(box->isModified()) {
        setObjectName(kName);
        // The box's own limit would cut what the program puts in: this
        // object holds the user's edits to the limits instead.
        box->setMaxLength(std::numeric_limits<int>::max());
        box->setValidator(this);
        // After the key filters: a key they drop never comes here.
        box->installEventFilter(this);
        // The box reports an edit before the change it made, so before_
        // still holds the text the edit started from. It is read from the
        // box, never from the signal: a change made while an edit is
        // reported arrives first, and its edit's own report then tells of a
        // text the box no longer holds.
        connect(box, &QLineEdit::textEdited, this, [this] { edited(); });
        connect(box, &QLineEdit::textChanged, this, [this] {
            before_ = box_->text();
            beforeModified_ = box_->isModified();
        });
    }

    // The box's one object, found by its name (the class has no meta-object of its own).
    static TypedEdits* of(QLineEdit* box) {
        auto* edits = box->findChild<QObject*>(kName, Qt::FindDirectChildrenOnly);
        return edits ? static_cast<TypedEdits*>(edits) : new TypedEdits(box);
    }

    int maxLength = kTypedTextLength;
    TypedCharacters allowed = TypedCharacters::Any;
    std::function<void()> tooLong;

    State validate(QString& input, int& pos) const override {
        // A text the program puts in starts the box's history afresh; the
        // text the box holds is no edit (the box asks again on leaving it).
        if (!box_->isUndoAvailable() || input == before_) return Acceptable;
        const Judged judged = judge(editBetween(before_, input));
        switch (judged.verdict) {
        case Verdict::Taken: return Acceptable;
        case Verdict::Trimmed:
            input = judged.text;
            pos = judged.cursor;
            return Acceptable;
        case Verdict::RefusedCharacters:
        case Verdict::RefusedLength: refuse(judged); return Invalid;
        }
        return Invalid;
    }

protected:
    // Which key the user typed, to tell it from a paste of the same text.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<const QKeyEvent*>(event);
            const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            typedKey_ = command ? QString() : key->text();
        } else if (event->type() == QEvent::KeyRelease) {
            typedKey_.clear();
        }
        return false;
    }

private:
    static constexpr QLatin1StringView kName{"vantoTypedEdits"};

    enum class Verdict { Taken, Trimmed, RefusedCharacters, RefusedLength };
    struct Judged {
        Verdict verdict = Verdict::Taken;
        QString text;    // Trimmed: the box's text with the edit trimmed
        int cursor = 0;  // Trimmed: behind what the edit put in
        bool typed = false;
    };

    bool typable(QChar c, qsizetype at, const QString& after) const {
        if (allowed == TypedCharacters::Any) return true;
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.')) return true;
        // A minus in front of a number that has none.
        return allowed == TypedCharacters::SignedNumber && c == QLatin1Char('-') && at == 0 &&
               !after.contains(QLatin1Char('-'));
    }

    Judged judge(const Edit& edit) const {
        Judged judged;
        judged.typed = !typedKey_.isEmpty() && edit.inserted == typedKey_;
        // Blanks and line breaks around a pasted number are no part of it;
        // a text box keeps one line.
        const QString kept = allowed == TypedCharacters::Any ? oneLine(edit.inserted) : edit.inserted.trimmed();
        bool refused = kept.isEmpty() && !edit.inserted.isEmpty();
        for (qsizetype i = 0; i < kept.size() && !refused; ++i)
            refused = !typable(kept[i], edit.head + i, edit.after);
        if (refused) {
            judged.verdict = Verdict::RefusedCharacters;
            return judged;
        }
        const qsizetype longest = std::max<qsizetype>(maxLength, before_.size());
        if (edit.head + kept.size() + edit.after.size() > longest) {
            judged.verdict = Verdict::RefusedLength;
            return judged;
        }
        if (kept == edit.inserted) return judged;
        judged.verdict = Verdict::Trimmed;
        judged.text = before_.left(edit.head) + kept + edit.after;
        judged.cursor = int(edit.head + kept.size());
        return judged;
    }

    // A key typed into a full box is dropped without a word, as the length
    // filter drops it; anything else refused beeps.
    void refuse(const Judged& judged) const {
        if (!(judged.verdict == Verdict::RefusedLength && judged.typed)) QApplication::beep();
        if (judged.verdict == Verdict::RefusedLength && tooLong) tooLong();
    }

    // The box took an edit. One the box's validation let through all the
    // same (it does while it holds a text that this object refuses, after an
    // undo, say) is judged here: refused, the box gets back what it held.
    void edited() {
        const QString before = before_;
        const bool beforeModified = beforeModified_;
        const Judged judged = judge(editBetween(before, box_->text()));
        switch (judged.verdict) {
        case Verdict::Taken: break;
        case Verdict::Trimmed:
            box_->setText(judged.text);
            box_->setCursorPosition(judged.cursor);
            break;
        case Verdict::RefusedCharacters:
        case Verdict::RefusedLength: {
            refuse(judged);
            const int cursor = int(editBetween(before, box_->text()).head);
            box_->setText(before);
            box_->setCursorPosition(cursor);
            setModified(beforeModified);
            return;
        }
        }
        // Still the user's edit (a text the box's validation trimmed, or
        // setText, took that from the box).
        setModified(true);
    }

    void setModified(bool modified) {
        box_->setModified(modified);
        beforeModified_ = modified;
    }

    QLineEdit* box_;
    QString before_;
    bool beforeModified_;
    QString typedKey_;
};

} // namespace

void limitTypedLength(QLineEdit* box, int maxLength, std::function<void()> tooLong) {
    TypedEdits* edits = TypedEdits::of(box);
    edits->maxLength = maxLength;
    edits->tooLong = std::move(tooLong);
}

void limitTypedCharacters(QLineEdit* box, TypedCharacters allowed) { TypedEdits::of(box)->allowed = allowed; }

QString enteredText(const QLineEdit* box) { return box->isModified() ? box->text().trimmed() : box->text(); }

} // namespace vanto::shell
