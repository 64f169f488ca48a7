#include "shell/work_file.h"

#include "common/error.h"
#include "common/numtext.h"
#include "shell/job_rules.h"
#include "shell/project_sql.h"
#include "shell/text_convert.h"

#include <QFile>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringDecoder>

#include <optional>

namespace vanto::shell {
namespace {

constexpr const char* kWriterSource = "WriteDatatoTextFromDB";
constexpr const char* kReaderSource = "ReadData";
constexpr const char* kLineSource = "LoadDatatoDBFromText";

// The range of a single-precision number, as messages give it.
const QString kNumberRange = QStringLiteral("\u00B13.402823E+38");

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

// Splits at every "," (no quoting).
QStringList splitLine(const QString& line) { return line.split(kComma); }

// "1 value", "9 values".
QString valueCount(qsizetype count) {
    return QStringLiteral("%1 value%2").arg(count).arg(count == 1 ? "" : "s");
}

// The file's lines without their line ends. Windows-1252 text, or UTF-8
// after a UTF-8 byte-order mark (an editor that saved the file as UTF-8 put
// it there). Ctrl-Z characters at the end, the end-of-file mark of old
// editors, are not part of the text.
QStringList fileLines(QByteArray bytes, const QString& path) {
    while (bytes.endsWith('\x1A')) bytes.chop(1);
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8(bytes.mid(3));
        if (utf8.hasError())
            raise(kReaderSource, QStringLiteral("The file '%1' begins with the mark of UTF-8 text but is not UTF-8 "
                                                "text.").arg(path));
    } else {
        text = fromWindows1252(bytes);
    }
    QStringList lines = text.split(QLatin1Char('\n'));
    if (lines.last().isEmpty()) lines.removeLast();  // after the last line end
    for (QString& line : lines)
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    return lines;
}

// A line of nothing but blanks, tabs and Ctrl-Z characters stores nothing.
bool isBlankLine(const QString& line) {
    for (QChar c : line)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QChar(0x1A)) return false;
    return true;
}

// A design as messages name it: by its tag, or by its row when it has none.
QString designName(const QString& tag, int row) {
    return tag.isEmpty() ? QStringLiteral("the design in row %1 of the list").arg(row)
                         : QStringLiteral("the design \"%1\"").arg(tag);
}

// A work file holds only what Windows-1252 can: any other character would be
// written as "?" and the project would change without a word. where() names
// the value, as in "The job field \"Job Name\"".
template <typename Where>
void requireWindows1252(const QString& value, Where&& where) {
    const QStringList missing = windows1252Missing(value);
    if (missing.isEmpty()) return;
    QStringList described;
    for (const QString& c : missing) described << describeCharacter(c);
    const bool one = missing.size() == 1;
    raise(kWriterSource, QStringLiteral("%1 holds the character%2 %3, which a work file cannot hold. Replace %4 and "
                                        "save again.")
                             .arg(where(), one ? "" : "s", described.join(QStringLiteral(", ")), one ? "it" : "them"));
}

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
                requireWindows1252(v, [i] { return QStringLiteral("The job field \"%1\"").arg(jobFieldCaption(i)); });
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
        for (int row = 1; q.next(); ++row) {
            state.designValues.assign(columns.size(), std::string());
            line.clear();
            // Messages name the design by its tag (column 1 of both tables).
            const auto design = [&q, row] { return designName(q.value(int(fd::Tag)).toString(), row); };
            for (std::size_t i = 0; i < columns.size(); ++i) {
                QString v;
                try {
                    v = columnText(q.value(int(i)), columns[i].kind);
                } catch (const Error&) {
                    raise(kWriterSource, QStringLiteral("Column %1 of %2 holds the value %3, which is outside the "
                                                        "range of a number (%4); a work file cannot hold it.")
                                             .arg(sqlName(columns[i]), design(), q.value(int(i)).toString(),
                                                  kNumberRange));
                }
                requireWindows1252(v, [&] { return QStringLiteral("Column %1 of %2").arg(sqlName(columns[i]), design()); });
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

        const QStringList lines = fileLines(bytes, path);
        if (lines.isEmpty()) raise(kReaderSource, QStringLiteral("The file '%1' holds no job line.").arg(path));

        if (!db.isOpen()) raise(kReaderSource, QStringLiteral("The project database is not open."));
        if (!db.transaction()) raise(kReaderSource, db.lastError().text());
        inTransaction = true;
        store_.DeleteAllfromDB();

        statements_ = std::make_unique<Statements>(db);

        for (qsizetype i = 0; i < lines.size(); ++i) {
            // A blank line among the design lines stores nothing.
            if (i > 0 && isBlankLine(lines[i])) continue;
            LoadDatatoDBFromText(lines[i], i == 0, int(i + 1));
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
                raise(kLineSource, linePrefix(lineNumber) + QStringLiteral("the job line holds %1 instead of %2.")
                                                                .arg(valueCount(values.size()))
                                                                .arg(columns.size()));
            // The family chooses the design table and the units the job's
            // numbers: neither may be anything else than the window offers.
            if (const auto problem = jobChoicesProblem(values[qsizetype(jd::Product)], values[qsizetype(jd::Units)]))
                raise(kLineSource, linePrefix(lineNumber) + *problem);
            state.jobValues.assign(columns.size(), std::string());
            for (std::size_t k = 0; k < columns.size(); ++k) {
                const QString v = decodeWorkFileValue(values[qsizetype(k)], columns[k].name == "Notes");
                state.jobValues[k] = ss(v);
                st->job.addBindValue(v.isNull() ? QString(QLatin1String("")) : v);
            }
            if (!st->job.exec()) raise(kLineSource, linePrefix(lineNumber) + st->job.lastError().text());
            rememberedFamily_ = jobChoicesOf(values[qsizetype(jd::Product)], QString()).family;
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
            QVariant stored(QMetaType(QMetaType::Double));  // Null
            try {
                if (!v.isEmpty()) stored = storedValue(v, c.kind);
            } catch (const Error&) {
                raise(kLineSource, linePrefix(lineNumber) +
                                       QStringLiteral("the value \"%1\" of column %2 is outside the range of a "
                                                      "number (%3).")
                                           .arg(v, sqlName(c), kNumberRange));
            }
            insert.addBindValue(stored);
        }
        if (!insert.exec()) raise(kLineSource, linePrefix(lineNumber) + insert.lastError().text());
        state.designValues = std::move(design);

        if (!state.StdValuesSet && rememberedFamily_ == 0) state.fixStandardValues(state.designValues, false);
    } catch (const Error& e) {
        throw e.rethrownAs(kAppError, kLineSource);
    }
}

} // namespace vanto::shell
