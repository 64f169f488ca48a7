#include "shell_fixture.h"

#include "shell/text_convert.h"
#include "shell/work_file.h"
#include "support/kept_texts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>

namespace vanto::shell {

ShellTest::ShellTest() {
    main = std::make_unique<MDIFrmAppVanto>(ctx);
    main->resize(1000, 760);
    main->show();
}

ShellTest::~ShellTest() {
    main.reset();
    settle();
}

FrmJob* ShellTest::newProject() {
    main->mnuNewProject_Click();
    return ctx.jobWindow();
}

void ShellTest::fireRefresh() {
    EXPECT_TRUE(main->RefreshTimer()->isActive()) << "no refresh was due";
    main->RefreshTimer_Timer();
}

void ShellTest::settle() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

qint64 ShellTest::addDesign(const QString& tag, const QString& cfm) {
    DesignValues v(kFileDataColumns);
    v[fd::Tag] = ss(tag);
    v[fd::Model] = "ZN04-2-1-W";
    v[fd::CFM] = ss(cfm);
    v[fd::CDBE] = "80";
    v[fd::CWBE] = "67";
    v[fd::System1] = "CW";
    v[fd::System2] = "HW";
    v[fd::CFluid] = "WTR";
    v[fd::HFluid] = "WTR";
    v[fd::Alt] = "0";
    v[fd::QTY] = "1";
    ctx.state().designValues = v;
    return ctx.store().SaveDataDBFromInput(true);
}

qint64 ShellTest::addAirHandler(const QString& tag) {
    QSqlQuery q(ctx.store().database());
    q.prepare(QStringLiteral("insert into MAFieldData (Tag, Model, CFM, FaceBypass) values (?, ?, ?, ?)"));
    q.addBindValue(tag);
    q.addBindValue(QStringLiteral("BD10-4-2"));
    q.addBindValue(2000.0);
    q.addBindValue(0);
    EXPECT_TRUE(q.exec());
    return q.lastInsertId().toLongLong();
}

void ShellTest::registerFakeWindows() {
    for (Family family : kFamilies)
        ctx.designWindows().registerWindow(family, [this](ShellContext&) {
            auto* w = new FakeDesignWindow;
            created.emplace_back(w);
            return w;
        });
}

QString ShellTest::writeFile(const QString& name, const QStringList& lines) const {
    const QString path = QDir(folder.path()).filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QString& line : lines) f.write(toWindows1252(line) + "\r\n");
    return path;
}

void ShellTest::expectTagKept(const QString& text, bool codePage, const TagGestures& window) {
    using testing::sameText;
    const auto storedTags = [&] {
        QStringList tags;
        for (const DesignValues& row : ctx.store().readDesigns(window.table)) tags << qs(row.at(fd::Tag));
        return tags;
    };
    window.addRatedDesign();
    main->Refresh_DataGrid();
    const QString path = projectsPath(QStringLiteral("kept.vwf"));
    dialogs.answer(path);
    messages.expect(QStringLiteral("Status"), QStringLiteral("Project has been saved"));
    main->mnuProjectSaveAs_Click();
    QStringList lines = testing::workFileLines(path);
    ASSERT_EQ(lines.size(), 2);
    lines[1] = testing::withValue(lines[1], fd::Tag, text);
    ASSERT_TRUE(testing::writeUtf8WorkFile(path, lines));

    dialogs.answer(path);
    main->mnuOpenProject_Click();
    fireRefresh();
    ASSERT_EQ(storedTags().size(), 1);
    EXPECT_TRUE(sameText(storedTags()[0], text)) << "Open Project";
    DesignForm* form = window.openFirstDesign();
    ASSERT_TRUE(form);
    EXPECT_TRUE(sameText(form->controls().text(window.tagBox)->text(), text)) << "shown";
    form->controls().button("CmdSave")->click();
    EXPECT_TRUE(sameText(storedTags()[0], text)) << "Save";
    form->controls().button("CmdSaveasNew")->click();
    ASSERT_EQ(storedTags().size(), 2);
    EXPECT_TRUE(sameText(storedTags()[1], text)) << "Save As New";

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray opened = file.readAll();
    if (!codePage) {
        messages.expect(QStringLiteral("Error Saving Data"));
        main->MnuProjectSAve_Click();
        EXPECT_TRUE(messages.shown().back().text.contains(QStringLiteral("which a work file cannot hold")));
        file.seek(0);
        EXPECT_EQ(file.readAll(), opened);
        return;
    }
    messages.expect(QStringLiteral("Status"), QStringLiteral("Project has been saved"));
    main->MnuProjectSAve_Click();
    lines = testing::workFileLines(path);
    ASSERT_EQ(lines.size(), 3);
    for (qsizetype design : {1, 2})
        EXPECT_TRUE(sameText(testing::valueAt(lines[design], fd::Tag), encodeWorkFileValue(text)))
            << "Save Project, design " << design;
}

QString ShellTest::projectsPath(const QString& name) const {
    return QDir(QDir(folder.path()).filePath(QStringLiteral("FC Projects"))).filePath(name);
}

void ShellTest::fillTheDatabaseDisk() {
    const auto exec = [&](const QString& sql) {
        QSqlQuery q(ctx.store().database());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q.next() ? q.value(0).toLongLong() : 0;
    };
    exec(QStringLiteral("create table Filler (Bytes blob)"));
    for (qint64 free = exec("pragma freelist_count"); free > 0; free = exec("pragma freelist_count"))
        exec(QStringLiteral("insert into Filler select zeroblob(3500) from (with recursive n(i) as (select 1 "
                            "union all select i + 1 from n limit %1) select i from n)")
                 .arg(free));
    exec(QStringLiteral("pragma max_page_count = %1").arg(exec("pragma page_count")));
}

QString ShellTest::fullDiskText() const {
    return QStringLiteral("The disk that holds the project database '%1' is full: the command stopped there and "
                          "changed nothing. Free some space on that disk, then try again.")
        .arg(QDir::toNativeSeparators(QDir(folder.path()).filePath(QStringLiteral("VantoData.db"))));
}

QStringList ShellTest::shownTitles() const {
    QStringList titles;
    for (const auto& m : messages.shown()) titles << m.title + QStringLiteral(": ") + m.text;
    return titles;
}

void expectSavingRefused(DesignForm& window, vanto::testing::ScriptedMessages& messages) {
    for (const char* name : {"CmdSave", "CmdSaveasNew"})
        EXPECT_FALSE(window.findChild<QPushButton*>(QLatin1String(name))->isEnabled()) << name;
    for (void (DesignForm::*save)() : {&DesignForm::CmdSave_Click, &DesignForm::CmdSaveasNew_Click}) {
        messages.expect("Error in Saving to Database",
                        QStringLiteral("The design has not been rated: press Recalculate before saving."));
        (window.*save)();
    }
}

} // namespace vanto::shell
