// Test stand-ins for the message boxes, file dialogs, document opener, clock
// and program folder. Each scripts the answers and records what was asked;
// the destructor restores the real service.
#pragma once

#include "platform/file_dialog.h"
#include "platform/message.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <deque>
#include <optional>
#include <vector>

namespace vanto::testing {

struct ShownMessage {
    QString title;
    QString text;
    platform::Icon icon;
    platform::Buttons buttons;
};

class ScriptedMessages {
public:
    // Lenient: every box is recorded and answered (see answer()). Strict:
    // every box must have been announced with expect(), in order; any other
    // box fails the test, and so does an announced box that never came.
    enum class Mode { Lenient, Strict };
    explicit ScriptedMessages(Mode mode = Mode::Lenient);
    ~ScriptedMessages();
    // Takes the boxes over again (the constructor does), after a test let the
    // program show its real ones.
    void install();
    void setMode(Mode mode) { mode_ = mode; }
    // Answers for the next boxes, in order; a box without a scripted answer
    // gets Ok (or Yes for a yes/no box).
    void answer(platform::Answer a) { answers_.push_back(a); }
    // Strict mode: the next box has this title and text (any text when
    // text is null), and gets this answer.
    void expect(const QString& title, const QString& text = QString(),
                platform::Answer answer = platform::Answer::Ok);
    const std::vector<ShownMessage>& shown() const { return shown_; }
    void clear() { shown_.clear(); answers_.clear(); expected_.clear(); }

private:
    struct Expected {
        QString title;
        QString text;
        platform::Answer answer;
    };
    Mode mode_;
    std::deque<platform::Answer> answers_;
    std::deque<Expected> expected_;
    std::vector<ShownMessage> shown_;
};

class ScriptedFileDialog {
public:
    ScriptedFileDialog();
    ~ScriptedFileDialog();
    // The next dialog returns path; std::nullopt means the user cancels.
    void answer(std::optional<QString> path) { answers_.push_back(std::move(path)); }
    const std::vector<platform::FileDialogRequest>& requests() const { return requests_; }

private:
    std::deque<std::optional<QString>> answers_;
    std::vector<platform::FileDialogRequest> requests_;
};

class RecordedDocuments {
public:
    explicit RecordedDocuments(bool accept = true);
    ~RecordedDocuments();
    const QStringList& opened() const { return opened_; }

private:
    QStringList opened_;
};

class FixedClock {
public:
    explicit FixedClock(const QDateTime& now);
    ~FixedClock();
};

// A temporary program folder holding a fresh copy of the built database; the
// program folder points at it while the object lives.
class TempProgramFolder {
public:
    explicit TempProgramFolder(bool withDatabase = true);
    ~TempProgramFolder();
    QString path() const { return dir_.path(); }
    QString databasePath() const;

private:
    QTemporaryDir dir_;
};

} // namespace vanto::testing
