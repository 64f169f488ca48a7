#include "shell/work_file.h"

#include "common/error.h"
#include "common/numtext.h"
#include "shell/project_sql.h"
#include "shell/text_convert.h"

#include <QFile>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>

#include <optional>

namespace vanto::shell {
namespace {

constexpr const char* kWriterSource = "WriteDatatoTextFromDB";
constexpr const char* kReaderSource = "ReadData";
constexpr const char* kLineSource = "LoadDatatoDBFromText";

const QString kComma = QStringLiteral(",");
const QString kCommaToken = QStringLiteral(" ;44; ");
const QString kCrToken = QStringLiteral(" ;13; ");
const QString kLfToken = QStringLiteral(" ;10; ");

[[noreturn]] void raise(const char* source, const QString& text) {
    throw Error(kAppError, source, text.toStdString());
}

QString linePrefix(int lineNumber) {
    return lineNumber > 0 ? QStringLiteral("Line %1: ").arg(lineNumber) : QString();
}

bool isYesNoText(const QString& t) {
    for (const char* word : {"True", "False", "Yes", "No", "On", "Off"})
        if (t.compare(QLatin1String(word), Qt::CaseInsensitive) == 0) return true;
    return isNumber(t.toStdString());
}

// Splits at every "," (no quoting); a trailing CR of an LF-only line is cut.
QStringList splitLine(const QString& line) { return line.split(kComma); }

} // namespace

QString encodeWorkFileValue(const QString& value) {
    if (!value.contains(',') && !value.contains('\r') && !value.contains('\n')) return value;
    QString v = value;
    v.replace(kComma, kCommaToken);
    v.replace(QStringLiteral("\r"), kCrToken);
    v.replace(QStringLiteral("\n"), kLfToken);
    return v;
}

QString decodeWorkFileValue(const QString& value, bool keepLineBreakTokens) {
    if (!value.contains(QStringLiteral(";"))) return value;
    QString v = value;
    v.replace(kCommaToken, kComma);
    if (!keepLineBreakTokens) {
        v.replace(kCrToken, QStringLiteral("\r"));
        v.replace(kLfToken, QStringLiteral("\n"));
    }
    return v;
}

// Prepared inserts, reused for every line of one read.
struct WorkFile::Statements {
    explicit Statements(const QSqlDatabase& db) : job(db), file(db), ma(db) {
        prepare(job, ProjectTable::JobData, 0);
        prepare(file, ProjectTable::FileData, 1);
        prepare(ma, ProjectTable::MAFieldData, 1);
    }
    static void prepare(QSqlQuery& q, ProjectTable table, std::size_t first) {
        if (!q.prepare(insertSql(table, first))) raise(kLineSource, q.lastError().text());
    }
    QSqlQuery job, file, ma;
};

WorkFile::WorkFile(ProjectStore& store) : store_(store) {}
WorkFile::~WorkFile() = default;

void WorkFile::WriteDatatoTextFromDB(const QString& path, int family) {
    try {
        QSqlDatabase db = store_.database();
        if (!db.isOpen()) raise(kWriterSource, QStringLiteral("The project database is not open."));
        ProjectState& state = store_.state();
        QByteArray content;

        const auto jobColumns = columnsOf(ProjectTable::JobData);
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("select %1 from JobData").arg(columnList(ProjectTable::JobData))))
            raise(kWriterSource, q.lastError().text());
        if (q.next()) {
            state.jobValues.assign(jobColumns.size(), std::string());
            QStringList line;
            for (std::size_t i = 0; i < jobColumns.size(); ++i) {
                const QString v = columnText(q.value(int(i)), jobColumns[i].kind);
                state.jobValues[i] = ss(v);
                line << encodeWorkFileValue(v);
            }
            content += toWindows1252(line.join(kComma));
            content += "\r\n";
        }

        const ProjectTable table = family == 2 ? ProjectTable::MAFieldData : ProjectTable::FileData;
        const auto columns = columnsOf(table);
        if (!q.exec(QStringLiteral("select %1 from %2 order by ID")
                        .arg(columnList(table), sqlName(table))))
            raise(kWriterSource, q.lastError().text());
        QStringList line;
        while (q.next()) {
            state.designValues.assign(columns.size(), std::string());
            line.clear();
            for (std::size_t i = 0; i < columns.size(); ++i) {
                QString v = columnText(q.value(int(i)), columns[i].kind);
                state.designValues[i] = ss(v);
                line << (columns[i].kind == ColumnKind::Text ? encodeWorkFileValue(v) : v);
            }
            content += toWindows1252(line.join(kComma));
            content += "\r\n";
        }

        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            raise(kWriterSource, QStringLiteral("Cannot write the file '%1': %2").arg(path, file.errorString()));
        if (file.write(content) != content.size() || !file.commit())
            raise(kWriterSource, QStringLiteral("Cannot write the file '%1': %2").arg(path, file.errorString()));
    } catch (const Error& e) {
        throw e.rethrownAs(kAppError, kWriterSource);
    }
}

void WorkFile::ReadData(const QString& path) {
    // Everything the read changes besides the tables, to put back on failure.
    ProjectState& state = store_.state();
    const ProjectState savedState = state;
    const int savedFamily = rememberedFamily_;
    QSqlDatabase db = store_.database();
    bool inTransaction = false;
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            raise(kReaderSource, QStringLiteral("Cannot open the file '%1': %2").arg(path, file.errorString()));
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            raise(kReaderSource, QStringLiteral("Cannot read the file '%1': %2").arg(path, file.errorString()));
        file.close();

        QList<QByteArray> lines = bytes.split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();  // after the last line end
        if (lines.isEmpty()) raise(kReaderSource, QStringLiteral("The file '%1' holds no job line.").arg(path));

        if (!db.isOpen()) raise(kReaderSource, QStringLiteral("The project database is not open."));
        if (!db.transaction()) raise(kReaderSource, db.lastError().text());
        inTransaction = true;
        store_.DeleteAllfromDB();

        statements_ = std::make_unique<Statements>(db);

        for (qsizetype i = 0; i < lines.size(); ++i) {
            QByteArray raw = lines[i];
            if (raw.endsWith('\r')) raw.chop(1);
            // A blank line among the design lines stores nothing.
            if (i > 0 && raw.isEmpty()) continue;
            LoadDatatoDBFromText(fromWindows1252(raw), i == 0, int(i + 1));
        }
        statements_.reset();
        if (!db.commit()) raise(kReaderSource, db.lastError().text());
    } catch (const Error& e) {
        statements_.reset();
        if (inTransaction) db.rollback();
        state = savedState;
        rememberedFamily_ = savedFamily;
        throw e.rethrownAs(kAppError, kReaderSource);
    }
}

void WorkFile::LoadDatatoDBFromText(const QString& line, bool isJobLine, int lineNumber) {
    try {
        ProjectState& state = store_.state();
        const QStringList values = splitLine(line);
        std::optional<Statements> own;  // when called outside ReadData
        Statements* st = statements_.get();
        if (!st) {
            own.emplace(store_.database());
            st = &*own;
        }

        if (isJobLine) {
            const auto columns = columnsOf(ProjectTable::JobData);
            if (values.size() != qsizetype(columns.size()))
                raise(kLineSource, linePrefix(lineNumber) +
                                       QStringLiteral("the job line holds %1 values instead of %2.")
                                           .arg(values.size())
                                           .arg(columns.size()));
            state.jobValues.assign(columns.size(), std::string());
            int family = rememberedFamily_;
            for (std::size_t k = 0; k < columns.size(); ++k) {
                const QString v = decodeWorkFileValue(values[qsizetype(k)], columns[k].name == "Notes");
                state.jobValues[k] = ss(v);
                st->job.addBindValue(v.isNull() ? QString(QLatin1String("")) : v);
                if (columns[k].name == "Product") family = toInteger16(textToNumber(ss(v)));
            }
            if (!st->job.exec()) raise(kLineSource, linePrefix(lineNumber) + st->job.lastError().text());
            rememberedFamily_ = family;
            return;
        }

        const ProjectTable table = rememberedFamily_ == 2 ? ProjectTable::MAFieldData : ProjectTable::FileData;
        const auto columns = columnsOf(table);
        QSqlQuery& insert = table == ProjectTable::MAFieldData ? st->ma : st->file;
        DesignValues design(std::size_t(values.size()));
        for (qsizetype p = 0; p < values.size(); ++p) design[std::size_t(p)] = ss(values[p]);

        for (std::size_t p = 1; p < columns.size(); ++p) {
            const Column& c = columns[p];
            QString v = p < std::size_t(values.size()) ? values[qsizetype(p)] : QString();
            if (c.kind == ColumnKind::Text) {
                v = decodeWorkFileValue(v, false);
                if (p < design.size()) design[p] = ss(v);
            } else if (!v.isEmpty()) {
                const bool valid = c.kind == ColumnKind::YesNo ? isYesNoText(v.trimmed()) : isNumber(ss(v));
                if (!valid)
                    raise(kLineSource, linePrefix(lineNumber) +
                                           QStringLiteral("the value \"%1\" of column %2 is not a %3.")
                                               .arg(v, sqlName(c),
                                                    c.kind == ColumnKind::YesNo ? QStringLiteral("yes/no value")
                                                                                : QStringLiteral("number")));
            }
            insert.addBindValue(v.isEmpty() ? QVariant(QMetaType(QMetaType::Double)) : storedValue(v, c.kind));
        }
        if (!insert.exec()) raise(kLineSource, linePrefix(lineNumber) + insert.lastError().text());
        state.designValues = std::move(design);

        if (!state.StdValuesSet && rememberedFamily_ == 0) state.fixStandardValues(state.designValues, false);
    } catch (const Error& e) {
        throw e.rethrownAs(kAppError, kLineSource);
    }
}

} // namespace vanto::shell
