/*
 * Stands in for the program's message boxes, file dialogs, document opener, clock and program
 * folder. Each constructor puts a handler into a platform hook, and each destructor clears the
 * hook with {} so the real service returns. The handlers capture this, so the object must outlive
 * every call the program makes through the hook. ScriptedMessages records every box before
 * answering it, either from the expect() queue in strict mode or from the answer() queue with a
 * default in lenient mode.
 */
#include "support/scripted_ui.h"

#include "platform/app_env.h"
#include "platform/document_opener.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <stdexcept>

namespace vanto::testing {

ScriptedMessages::ScriptedMessages(Mode mode) : mode_(mode) { install(); }

void ScriptedMessages::install() {
    platform::setMessageHandler([this](QWidget*, const QString& title, const QString& text, platform::Icon icon,
                                       platform::Buttons buttons) {
        shown_.push_back({title, text, icon, buttons});
        if (mode_ == Mode::Strict) {
            // An unannounced box in strict mode fails the test and is answered Cancel.
            if (expected_.empty()) {
                ADD_FAILURE() << "unexpected box \"" << title.toStdString() << "\": " << text.toStdString();
                return platform::Answer::Cancel;
            }
            const Expected next = expected_.front();
            expected_.pop_front();
            EXPECT_EQ(title, next.title) << "box text: " << text.toStdString();
            // A null expected text accepts any text; an empty, non-null one requires empty text.
            if (!next.text.isNull()) {
                EXPECT_EQ(text, next.text) << "box title: " << title.toStdString();
            }
            return next.answer;
        }
        if (!answers_.empty()) {
            platform::Answer a = answers_.front();
            answers_.pop_front();
            return a;
        }
        // Once the scripted answers run out, YesNo and YesNoCancel boxes get Yes and all other
        // boxes get Ok.
        return buttons == platform::Buttons::YesNo || buttons == platform::Buttons::YesNoCancel
                   ? platform::Answer::Yes
                   : platform::Answer::Ok;
    });
}

ScriptedMessages::~ScriptedMessages() {
    // The hook is cleared before leftover expectations are reported, so no later box reaches the
    // dying object.
    platform::setMessageHandler({});
    for (const Expected& e : expected_) ADD_FAILURE() << "the box \"" << e.title.toStdString() << "\" never came";
}

void ScriptedMessages::expect(const QString& title, const QString& text, platform::Answer answer) {
    expected_.push_back({title, text, answer});
}

ScriptedFileDialog::ScriptedFileDialog() {
    // With no answer queued the dialog returns nullopt, which acts as a cancel.
    platform::FileDialog::setHandler([this](QWidget*, const platform::FileDialogRequest& r) -> std::optional<QString> {
        requests_.push_back(r);
        std::optional<QString> a;
        if (!answers_.empty()) {
            a = std::move(answers_.front());
            answers_.pop_front();
        }
        return a;
    });
}

ScriptedFileDialog::~ScriptedFileDialog() { platform::FileDialog::setHandler({}); }

RecordedDocuments::RecordedDocuments(bool accept) {
    platform::setDocumentOpener([this, accept](const QString& path) {
        opened_ << path;
        return accept;
    });
}

RecordedDocuments::~RecordedDocuments() { platform::setDocumentOpener({}); }

FixedClock::FixedClock(const QDateTime& now) {
    // Every call of the clock returns the same instant.
    platform::setClock([now] { return now; });
}

FixedClock::~FixedClock() { platform::setClock({}); }

TempProgramFolder::TempProgramFolder(bool withDatabase) {
    // Throwing here skips the destructor, which is fine because the program folder has not yet
    // been set.
    if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
    if (withDatabase && !QFile::copy(QStringLiteral(VANTO_BUILT_DATABASE), databasePath()))
        throw std::runtime_error("cannot copy " VANTO_BUILT_DATABASE);
    // Gives the owner read and write access, so the program can write to the copy even when the
    // built file is read-only.
    QFile::setPermissions(databasePath(), QFile::ReadOwner | QFile::WriteOwner);
    platform::setProgramFolder(dir_.path());
}

TempProgramFolder::~TempProgramFolder() { platform::setProgramFolder({}); }

QString TempProgramFolder::databasePath() const { return QDir(dir_.path()).filePath("VantoData.db"); }

} // namespace vanto::testing
