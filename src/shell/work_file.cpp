#include "shell/work_file.h"

#include "common/checked_math.h"
#include "common/error.h"
#include "common/numtext.h"
#include "platform/command.h"
#include "platform/whole_file.h"
#include "shell/job_rules.h"
#include "shell/text_convert.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#if defined(Q_OS_UNIX)
#include <cerrno>
#endif

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

namespace vanto::shell {
namespace {

constexpr const char* kWriterSource = "WriteDatatoTextFromDB";
constexpr const char* kReaderSource = "ReadData";
constexpr const char* kLineSource = "LoadDatatoDBFromText";

// The range of a single-precision number, as messages give it.
const QString kNumberRange = QStringLiteral("\u00B13.402823E+38");

const QString kComma = QStringLiteral(",");
const QString kCommaToken = QStringLiteral(" ;44; ");
const QString kCrToken = qs(vanto::kCrToken);
const QString kLfToken = qs(vanto::kLfToken);

[[noreturn]] void raise(const char* source, const QString& text) {
    throw Error(kAppError, source, text.toStdString());
}

QString linePrefix(int lineNumber) {
    return lineNumber > 0 ? QStringLiteral("Line %1: ").arg(lineNumber) : QString();
}

// A line the database refused, with its number; a full disk, which is no
// fault of the line, as the store says it.
[[noreturn]] void raiseRefusedLine(const Error& e, int lineNumber) {
    if (e.number() == kErrDiskFull) throw e.rethrownAs(kAppError, kLineSource);
    raise(kLineSource, linePrefix(lineNumber) + qs(e.description()));
}

// A work file that could not be written, named with what kept it from
// being written and what to do: the project stays unsaved.
QString cannotWrite(const QString& path, const platform::WriteFault& fault) {
    const QString lead = QStringLiteral("Cannot write the file '%1': ").arg(path);
    const QString notSaved = QStringLiteral(". The project was not saved; ");
    switch (fault.number) {
#if defined(Q_OS_UNIX)
    case ENOSPC:
    case EDQUOT:
        return lead + QStringLiteral("the disk is full (%1)").arg(fault.reason) + notSaved +
               QStringLiteral("free some space on the disk, or save the project on another disk.");
    case EFBIG:
        return lead +
               QStringLiteral("a limit on the size of the files the program may write is set (%1)").arg(fault.reason) +
               notSaved +
               QStringLiteral("start the program without that limit (in a shell: ulimit -f unlimited), then save again.");
    case EACCES:
    case EPERM:
        return lead + QStringLiteral("the folder is not writable (%1)").arg(fault.reason) + notSaved +
               QStringLiteral("save it in a folder where you may write.");
    case EROFS:
        return lead + QStringLiteral("the disk is read-only (%1)").arg(fault.reason) + notSaved +
               QStringLiteral("save it on a disk that can be written.");
    case ENOENT:
    case ENOTDIR:
        return lead + QStringLiteral("the folder does not exist (%1)").arg(fault.reason) + notSaved +
               QStringLiteral("save it in a folder that exists.");
#endif
    default:
        return lead + fault.reason + QStringLiteral(". The project was not saved.");
    }
}

bool isYesNoText(const QString& t) {
    for (const char* word : {"True", "False", "Yes", "No", "On", "Off"})
        if (t.compare(QLatin1String(word), Qt::CaseInsensitive) == 0) return true;
    return isNumber(t.toStdString());
}

// Splits at every "," (no quoting).
QStringList splitLine(QStringView line) {
    QStringList values;
    for (QStringView v : line.split(u',')) values << v.toString();
    return values;
}

// "1 value", "9 values".
QString valueCount(qsizetype count) {
    return QStringLiteral("%1 value%2").arg(count).arg(count == 1 ? "" : "s");
}

// The file's lines without their line ends. Windows-1252 text, or UTF-8
// after a UTF-8 byte-order mark (an editor that saved the file as UTF-8 put
// it there). Ctrl-Z characters at the end, the end-of-file mark of old
// editors, are not part of the text. The lines are views into text, so a
// long line is never copied whole before it is read. lastLineEnded tells
// whether the last line has its line end (a carriage return alone counts):
// every line the program writes has one.
QList<QStringView> fileLines(QByteArray bytes, const QString& path, QString& text, bool& lastLineEnded) {
    while (bytes.endsWith('\x1A')) bytes.chop(1);
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        text = utf8(bytes.mid(3));
        if (utf8.hasError())
            raise(kReaderSource, QStringLiteral("The file '%1' begins with the mark of UTF-8 text but is not UTF-8 "
                                                "text.").arg(path));
    } else {
        text = fromWindows1252(bytes);
    }
    QList<QStringView> lines = QStringView(text).split(u'\n');
    lastLineEnded = lines.last().isEmpty() || lines.last().endsWith(u'\r');
    if (lines.last().isEmpty()) lines.removeLast();  // after the last line end
    for (QStringView& line : lines)
        if (line.endsWith(u'\r')) line.chop(1);
    return lines;
}

// A line of nothing but blanks, tabs and Ctrl-Z characters stores nothing.
bool isBlankLine(QStringView line) {
    for (QChar c : line)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QChar(0x1A)) return false;
    return true;
}

// A value of nothing but blanks, tabs and line feeds gives its column nothing.
bool isBlankValue(const QString& value) {
    return std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c.isSpace(); });
}

// A design as messages name it: by its tag, or by its row when it has none.
QString designName(const QString& tag, int row) {
    return tag.isEmpty() ? QStringLiteral("the design in row %1 of the list").arg(row)
                         : QStringLiteral("the design \"%1\"").arg(quotedValue(tag));
}

// The characters a work file cannot hold, each once: those Windows-1252
// lacks (written as "?", the project would change without a word) and
// control characters, which no reader takes back. Carriage returns and line
// feeds are not among them: text values carry them as tokens.
QStringList unwritableCharacters(const QString& value) {
    QStringList found = windows1252Missing(value);
    for (QChar c : value)
        if (isControlCharacter(c) && c != QLatin1Char('\r') && c != QLatin1Char('\n') && !found.contains(QString(c)))
            found << QString(c);
    return found;
}

// At most this many characters are listed in a message, then how many more.
constexpr qsizetype kListedCharacters = 5;

// where() names the value, as in "The job field \"Job Name\"".
template <typename Where>
void requireWritable(const QString& value, Where&& where) {
    const QStringList found = unwritableCharacters(value);
    if (found.isEmpty()) return;
    QStringList described;
    for (qsizetype i = 0; i < found.size() && i < kListedCharacters; ++i) described << describeCharacter(found[i]);
    if (found.size() > kListedCharacters) described << QStringLiteral("and %1 more").arg(found.size() - kListedCharacters);
    const bool one = found.size() == 1;
    raise(kWriterSource, QStringLiteral("%1 holds the character%2 %3, which a work file cannot hold. Replace %4 and "
                                        "save again.")
                             .arg(where(), one ? "" : "s", described.join(QStringLiteral(", ")), one ? "it" : "them"));
}

// The first control character of a line, and the value it stands in (its
// position among the line's values); none for a line without one.
std::optional<std::pair<QChar, qsizetype>> firstControlCharacter(QStringView line) {
    qsizetype position = 0;
    for (QChar c : line) {
        if (c == QLatin1Char(',')) ++position;
        else if (isControlCharacter(c)) return std::pair{c, position};
    }
    return std::nullopt;
}

// The column at a line's position, as messages name it.
QString columnAt(std::span<const Column> columns, qsizetype position) {
    return position < qsizetype(columns.size()) ? QStringLiteral("column %1").arg(qs(columns[std::size_t(position)].name))
                                                : QStringLiteral("value %1").arg(position + 1);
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
struct WorkFile::Inserters {
    explicit Inserters(ProjectStore& store)
        : job(store, ProjectTable::JobData, 0, kLineSource),
          file(store, ProjectTable::FileData, 1, kLineSource),
          ma(store, ProjectTable::MAFieldData, 1, kLineSource) {}
    ProjectStore::RowInserter job, file, ma;
};

WorkFileStamp WorkFileStamp::of(const QByteArray& bytes) {
    return {bytes.size(), QCryptographicHash::hash(bytes, QCryptographicHash::Sha256)};
}

WorkFileOnDisk workFileOnDisk(const QString& path, const WorkFileStamp& stamp) {
    QFile file(path);
    if (!file.exists()) return WorkFileOnDisk::Gone;
    if (file.size() != stamp.size) return WorkFileOnDisk::Changed;
    // A file that cannot be read now cannot be shown to be the one written:
    // better one question too many than another copy's work lost.
    if (!file.open(QIODevice::ReadOnly)) return WorkFileOnDisk::Changed;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file) || file.error() != QFileDevice::NoError) return WorkFileOnDisk::Changed;
    return hash.result() == stamp.sha256 ? WorkFileOnDisk::AsStamped : WorkFileOnDisk::Changed;
}

bool sameWorkFile(const QString& a, const QString& b) {
    const auto named = [](const QString& path) {
        const QFileInfo info(path);
        const QString canonical = info.canonicalFilePath();  // empty while the file does not exist
        return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    };
    return !a.isEmpty() && !b.isEmpty() && named(a) == named(b);
}

WorkFile::WorkFile(ProjectStore& store) : store_(store) {}

WorkFileStamp WorkFile::WriteDatatoTextFromDB(const QString& path, Family family) {
    try {
        if (!store_.isOpen()) raise(kWriterSource, QStringLiteral("The project database is not open."));
        ProjectState& state = store_.state();
        QByteArray content;

        const auto jobColumns = columnsOf(ProjectTable::JobData);
        if (const auto job = store_.storedJobRecord()) {
            state.jobValues.assign(jobColumns.size(), std::string());
            QStringList line;
            for (std::size_t i = 0; i < jobColumns.size(); ++i) {
                const QString v = columnText((*job)[qsizetype(i)], jobColumns[i].kind);
                requireWritable(v, [i] { return QStringLiteral("The job field \"%1\"").arg(jobFieldCaption(i)); });
                state.jobValues[i] = ss(v);
                line << encodeWorkFileValue(v);
            }
            content += toWindows1252(line.join(kComma));
            content += "\r\n";
        }

        const ProjectTable table = designTableOf(family);
        const auto columns = columnsOf(table);
        QStringList line;
        int row = 0;
        store_.forEachStoredDesign(table, [&](const ProjectStore::StoredRow& stored) {
            ++row;
            state.designValues.assign(columns.size(), std::string());
            line.clear();
            // Messages name the design by its tag (column 1 of both tables).
            const auto design = [&stored, row] { return designName(stored[qsizetype(fd::Tag)].toString(), row); };
            for (std::size_t i = 0; i < columns.size(); ++i) {
                QString v;
                try {
                    v = columnText(stored[qsizetype(i)], columns[i].kind);
                } catch (const Error&) {
                    raise(kWriterSource, QStringLiteral("Column %1 of %2 holds the value %3, which is outside the "
                                                        "range of a number (%4); a work file cannot hold it.")
                                             .arg(qs(columns[i].name), design(),
                                                  quotedValue(stored[qsizetype(i)].toString()),
                                                  kNumberRange));
                }
                requireWritable(v, [&] { return QStringLiteral("Column %1 of %2").arg(qs(columns[i].name), design()); });
                state.designValues[i] = ss(v);
                line << (columns[i].kind == ColumnKind::Text ? encodeWorkFileValue(v) : v);
            }
            content += toWindows1252(line.join(kComma));
            content += "\r\n";
        });

        if (const platform::WriteFault fault = platform::writeWholeFile(path, content))
            raise(kWriterSource, cannotWrite(path, fault));
        return WorkFileStamp::of(content);
    } catch (const Error& e) {
        throw e.rethrownAs(kAppError, kWriterSource);
    }
}

JobLine WorkFile::ReadData(const QString& path) {
    // Everything the read changes besides the tables, put back on any failure.
    ProjectState& state = store_.state();
    const ProjectState savedState = state;
    const Family savedFamily = rememberedFamily_;
    try {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            raise(kReaderSource, QStringLiteral("Cannot open the file '%1': %2").arg(path, file.errorString()));
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            raise(kReaderSource, QStringLiteral("Cannot read the file '%1': %2").arg(path, file.errorString()));
        file.close();

        QString text;
        bool lastLineEnded = true;
        const QList<QStringView> lines = fileLines(bytes, path, text, lastLineEnded);
        if (lines.isEmpty()) raise(kReaderSource, QStringLiteral("The file '%1' holds no job line.").arg(path));

        if (!store_.isOpen()) raise(kReaderSource, QStringLiteral("The project database is not open."));
        ProjectStore::Transaction transaction(store_, kReaderSource);
        store_.DeleteAllfromDB();
        Inserters inserters(store_);
        JobLine job;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // A blank line among the design lines stores nothing.
            if (i > 0 && isBlankLine(lines[i])) continue;
            if (i > 0 && i == lines.size() - 1 && !lastLineEnded) requireWholeLastLine(lines[i], int(i + 1));
            if (lineObserver_) lineObserver_(int(i + 1));
            LoadDatatoDBFromText(lines[i], i == 0, int(i + 1), inserters, job);
        }
        transaction.commit();
        lastReadStamp_ = WorkFileStamp::of(bytes);
        return job;
    } catch (...) {
        // The transaction has rolled the tables back; the state follows.
        state = savedState;
        rememberedFamily_ = savedFamily;
        try {
            throw;
        } catch (const Error& e) {
            throw e.rethrownAs(kAppError, kReaderSource);
        } catch (...) {
            throw Error(kAppError, kReaderSource, ss(platform::currentFailureText()));
        }
    }
}

void WorkFile::requireWholeLastLine(QStringView line, int lineNumber) const {
    // A shorter design line with its line end is read as it stands (the
    // columns it lacks stay empty); without one, the file stops inside it.
    const qsizetype values = line.count(u',') + 1;
    const qsizetype expected = qsizetype(columnsOf(designTableOf(rememberedFamily_)).size());
    if (values >= expected) return;
    raise(kLineSource, linePrefix(lineNumber) +
                           QStringLiteral("the design line is cut short: the file ends inside it, after %1 of the %2 "
                                          "values of a design and without a line end. The file was not written or "
                                          "copied completely; open a complete copy of it.")
                               .arg(values)
                               .arg(expected));
}

void WorkFile::LoadDatatoDBFromText(QStringView line, bool isJobLine, int lineNumber, Inserters& inserters,
                                    JobLine& job) {
    try {
        ProjectState& state = store_.state();
        const ProjectTable table = isJobLine ? ProjectTable::JobData : designTableOf(rememberedFamily_);
        const auto columns = columnsOf(table);
        // No value of a work file holds a control character: a line with one
        // (a line of NUL bytes, say) is damage, not a design.
        if (const auto control = firstControlCharacter(line))
            raise(kLineSource, linePrefix(lineNumber) +
                                   QStringLiteral("%1 holds the character %2, which no work file holds: the file is "
                                                  "damaged or is not a work file.")
                                       .arg(columnAt(columns, control->second),
                                            describeCharacter(QString(control->first))));
        const QStringList values = splitLine(line);

        if (isJobLine) {
            if (values.size() != qsizetype(columns.size()))
                raise(kLineSource, linePrefix(lineNumber) + QStringLiteral("the job line holds %1 instead of %2.")
                                                                .arg(valueCount(values.size()))
                                                                .arg(columns.size()));
            // The family chooses the design table and the units the job's
            // numbers: neither may be anything else than the window offers.
            const QString& productText = values[qsizetype(jd::Product)];
            const QString& unitsText = values[qsizetype(jd::Units)];
            if (const auto problem = jobChoicesProblem(productText, unitsText))
                raise(kLineSource, linePrefix(lineNumber) + *problem);
            QVariantList stored;
            state.jobValues.assign(columns.size(), std::string());
            for (std::size_t k = 0; k < columns.size(); ++k) {
                const QString v = decodeWorkFileValue(values[qsizetype(k)], k == jd::Notes);
                state.jobValues[k] = ss(v);
                stored << (v.isNull() ? QString(QLatin1String("")) : v);
            }
            try {
                inserters.job.insert(stored);
            } catch (const Error& e) {
                raiseRefusedLine(e, lineNumber);
            }
            const JobChoices choices = jobChoicesOf(productText, unitsText);
            job = JobLine{state.jobValues, choices.family, choices.units};
            rememberedFamily_ = choices.family;
            return;
        }

        // A line that gives no column a value holds no design: the key is not
        // stored, nor are values beyond the last column.
        const qsizetype end = std::min(values.size(), qsizetype(columns.size()));
        const bool anyValue = std::any_of(values.cbegin() + std::min<qsizetype>(1, end), values.cbegin() + end,
                                          [](const QString& v) { return !isBlankValue(v); });
        if (!anyValue)
            raise(kLineSource, linePrefix(lineNumber) + QStringLiteral("the design line gives no column a value: the "
                                                                       "file is damaged or is not a work file."));

        // The line's values as the design buffer gets them: texts decoded.
        QStringList texts = values;
        QVariantList stored;
        for (std::size_t p = 1; p < columns.size(); ++p) {
            const Column& c = columns[p];
            QString v = p < std::size_t(values.size()) ? values[qsizetype(p)] : QString();
            if (c.kind == ColumnKind::Text) {
                v = decodeWorkFileValue(v, false);
                if (qsizetype(p) < texts.size()) texts[qsizetype(p)] = v;
            }
            // A number column's text, converted once however long it is.
            std::optional<std::string> numberText;
            if (c.kind == ColumnKind::Single && !v.isEmpty()) numberText = ss(v);
            if (c.kind != ColumnKind::Text && !v.isEmpty()) {
                const bool valid = numberText ? isNumber(*numberText) : isYesNoText(v.trimmed());
                if (!valid)
                    raise(kLineSource, linePrefix(lineNumber) +
                                           QStringLiteral("the value \"%1\" of column %2 is not a %3.")
                                               .arg(quotedValue(v), qs(c.name),
                                                    c.kind == ColumnKind::YesNo ? QStringLiteral("yes/no value")
                                                                                : QStringLiteral("number")));
            }
            QVariant value(QMetaType(QMetaType::Double));  // Null
            try {
                if (numberText) value = QVariant(static_cast<double>(checked::single(textToNumber(*numberText))));
                else if (!v.isEmpty()) value = storedValue(v, c.kind);
            } catch (const Error&) {
                raise(kLineSource, linePrefix(lineNumber) +
                                       QStringLiteral("the value \"%1\" of column %2 is outside the range of a "
                                                      "number (%3).")
                                           .arg(quotedValue(v), qs(c.name), kNumberRange));
            }
            stored << value;
        }
        try {
            (table == ProjectTable::MAFieldData ? inserters.ma : inserters.file).insert(stored);
        } catch (const Error& e) {
            raiseRefusedLine(e, lineNumber);
        }
        DesignValues design(std::size_t(texts.size()));
        for (qsizetype p = 0; p < texts.size(); ++p) design[std::size_t(p)] = ss(texts[p]);
        state.designValues = std::move(design);

        if (!state.StdValuesSet && rememberedFamily_ == Family::FanCoil)
            state.fixStandardValues(state.designValues, false);
    } catch (const Error& e) {
        throw e.rethrownAs(kAppError, kLineSource);
    }
}

} // namespace vanto::shell
