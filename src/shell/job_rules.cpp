#include "shell/job_rules.h"

#include "common/error.h"
#include "common/numtext.h"
#include "shell/text_convert.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace vanto::shell {
namespace {

const QString kCr = QStringLiteral("\r");
const QString kLf = QStringLiteral("\n");
const QString kCrToken = qs(vanto::kCrToken);
const QString kLfToken = qs(vanto::kLfToken);

int twoDigitYear(int yy) { return yy < 30 ? 2000 + yy : 1900 + yy; }

// The year of a date's year digits: four as written, two by twoDigitYear.
int yearOf(const QString& digits) { return digits.size() == 4 ? digits.toInt() : twoDigitYear(digits.toInt()); }

// 1..12 for an English month name or its first three letters, any case;
// 0 for anything else.
int monthOfName(const QString& name) {
    static const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                          "July",    "August",   "September", "October", "November", "December"};
    for (int m = 0; m < 12; ++m) {
        const QString month = QString::fromLatin1(kMonths[m]);
        if (name.compare(month, Qt::CaseInsensitive) == 0 || name.compare(month.left(3), Qt::CaseInsensitive) == 0)
            return m + 1;
    }
    return 0;
}

// The date at the start of text, in one of the accepted forms; the rest of
// the text (the time, if any) goes to rest. None when no form matches or
// the day does not exist.
std::optional<QDate> readDatePart(const QString& text, QString& rest) {
    enum Order { MonthDayYear, YearMonthDay, DayMonthYear };
    struct Form {
        QRegularExpression pattern;
        Order order;
    };
    // Numbers: M/d/yyyy, M/d/yy, M-d-yyyy, M-d-yy, yyyy-M-d. Names: "June
    // 15, 2024", "Jun 15 2024", "15-Jun-2024", "15 June 2024".
    static const Form kForms[] = {
        {QRegularExpression(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4}|\\d{2})(?!\\d)")), MonthDayYear},
        {QRegularExpression(QStringLiteral("^(\\d{1,2})-(\\d{1,2})-(\\d{4}|\\d{2})(?!\\d)")), MonthDayYear},
        {QRegularExpression(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?!\\d)")), YearMonthDay},
        {QRegularExpression(QStringLiteral("^([A-Za-z]+) +(\\d{1,2}),? +(\\d{4}|\\d{2})(?!\\d)")), MonthDayYear},
        {QRegularExpression(QStringLiteral("^(\\d{1,2})-([A-Za-z]+)-(\\d{4}|\\d{2})(?!\\d)")), DayMonthYear},
        {QRegularExpression(QStringLiteral("^(\\d{1,2}) +([A-Za-z]+),? +(\\d{4}|\\d{2})(?!\\d)")), DayMonthYear},
    };
    for (const Form& form : kForms) {
        const QRegularExpressionMatch match = form.pattern.match(text);
        if (!match.hasMatch()) continue;
        const auto month = [](const QString& t) { return t.front().isDigit() ? t.toInt() : monthOfName(t); };
        int y = 0, m = 0, d = 0;
        switch (form.order) {
        case MonthDayYear: m = month(match.captured(1)); d = match.captured(2).toInt(); y = yearOf(match.captured(3)); break;
        case YearMonthDay: y = match.captured(1).toInt(); m = match.captured(2).toInt(); d = match.captured(3).toInt(); break;
        case DayMonthYear: d = match.captured(1).toInt(); m = month(match.captured(2)); y = yearOf(match.captured(3)); break;
        }
        rest = text.mid(match.capturedLength());
        if (y < 100 || !QDate::isValid(y, m, d)) return std::nullopt;
        return QDate(y, m, d);
    }
    return std::nullopt;
}

// H:mm or H:mm:ss on the 24-hour clock, or h:mm[:ss] AM/PM (1-12 o'clock).
bool isTimePart(const QString& text) {
    static const QRegularExpression time(
        QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?(?: *([AaPp][Mm]))?$"));
    const auto t = time.match(text);
    if (!t.hasMatch()) return false;
    const int h = t.captured(1).toInt(), m = t.captured(2).toInt();
    const int s = t.captured(3).isEmpty() ? 0 : t.captured(3).toInt();
    const bool twelveHour = !t.captured(4).isEmpty();
    return (twelveHour ? h >= 1 && h <= 12 : h < 24) && m < 60 && s < 60;
}

// A family or unit system as a whole number: the text as a number, rounded
// half to even; -1 for a text that is not a number as a whole (the empty
// text, "English", a number followed by anything) and for a number beyond
// any choice (also one too large for a double).
int choiceOf(const QString& text) {
    const std::string t = ss(text);
    if (!isNumber(t)) return -1;
    try {
        const double v = roundHalfEven(strictNumber(t));
        return std::fabs(v) < 1e6 ? int(v) : -1;
    } catch (const Error&) {
        return -1;
    }
}

} // namespace

QStringList unitCaptions() { return {QStringLiteral("English"), QStringLiteral("Metric")}; }

QString jobDateText(const QDateTime& when) {
    return QLocale::c().toString(when, QStringLiteral("MM-dd-yy  HH:mm"));
}

std::optional<QDate> jobDateOf(const QString& text) {
    // Only blanks surround and separate the parts: a tab or line break is
    // not a date's.
    static const QRegularExpression surroundingBlanks(QStringLiteral("^ +| +$"));
    static const QRegularExpression leadingBlanks(QStringLiteral("^ +"));
    QString rest;
    const std::optional<QDate> date = readDatePart(QString(text).remove(surroundingBlanks), rest);
    if (!date || rest.isEmpty()) return date;
    const QString time = QString(rest).remove(leadingBlanks);
    if (time.size() < rest.size() && isTimePart(time)) return date;
    return std::nullopt;
}

bool isJobDate(const QString& text) { return jobDateOf(text).has_value(); }

QString notesToStored(const QString& boxText) {
    QString t = boxText;
    t.replace(QStringLiteral("\r\n"), kLf);
    t.replace(kCr, kLf);
    t.replace(kLf, QStringLiteral("\r\n"));
    t.replace(kCr, kCrToken);
    t.replace(kLf, kLfToken);
    return t;
}

QString storedToNotes(const QString& stored) {
    QString t = stored;
    t.replace(kCrToken, kCr);
    t.replace(kLfToken, kLf);
    t.replace(QStringLiteral("\r\n"), kLf);
    t.replace(kCr, kLf);
    return t;
}

bool isFanCoilOnlyColumn(std::size_t c) {
    return (c >= fd::CFM && c <= fd::DXSuct) || (c >= fd::HRow && c <= fd::REFTYP) || c == fd::ESP ||
           c == fd::CWBL || (c >= fd::FAV && c <= fd::Filter);
}

QString jobFieldCaption(std::size_t jobColumn) {
    static const char* const kCaptions[kJobColumns] = {"Job Name",   "Job Date", "Rep. Office", "Location",
                                                       "Quote Number", "Contractor", "Engineer",  "Units",
                                                       "Product Family", "Notes"};
    return jobColumn < kJobColumns ? QString::fromLatin1(kCaptions[jobColumn]) : QString();
}

QString deleteDesignQuestion(const QString& tag, int row, int rowCount) {
    const QString unit = tag.isEmpty() ? QStringLiteral("no Unit Tag") : QStringLiteral("Unit Tag \"%1\"").arg(tag);
    return QStringLiteral("Do you want to delete this unit (%1, row %2 of %3)? Click OK to Proceed .")
        .arg(unit, QString::number(row), QString::number(rowCount));  // one pass: a tag may hold "%2"
}

QString jobCaption(const QString& filename) { return QString::fromLatin1(kJobCaption) + QLatin1Char(':') + filename; }

std::optional<QString> jobChoicesProblem(const QString& productText, const QString& unitsText) {
    const auto problem = [](const QString& value, const char* column, const char* what) {
        return QStringLiteral("the value \"%1\" of column %2 is not %3.")
            .arg(quotedValue(value), QLatin1String(column), QLatin1String(what));
    };
    if (!familyAt(choiceOf(productText)))
        return problem(productText, "Product", "a product family (0 Fan Coil, 1 Terminal, 2 Air Handler)");
    if (!unitSystemAt(choiceOf(unitsText))) return problem(unitsText, "Units", "a unit system (0 English, 1 Metric)");
    return std::nullopt;
}

JobChoices jobChoicesOf(const QString& productText, const QString& unitsText) {
    return {familyAt(choiceOf(productText)).value_or(Family::FanCoil),
            unitSystemAt(choiceOf(unitsText)).value_or(UnitSystem::English)};
}

} // namespace vanto::shell
