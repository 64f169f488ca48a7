#include "shell_fixture.h"

#include "shell/text_convert.h"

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
