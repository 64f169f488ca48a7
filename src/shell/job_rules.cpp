#include "shell/job_rules.h"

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
const QString kCrToken = QStringLiteral(" ;13; ");
const QString kLfToken = QStringLiteral(" ;10; ");

int twoDigitYear(int yy) { return yy < 30 ? 2000 + yy : 1900 + yy; }

bool isDatePart(const QString& text) {
    // M/d/yyyy, M/d/yy, M-d-yy, yyyy-MM-dd.
    static const QRegularExpression slashed(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4}|\\d{2})$"));
    static const QRegularExpression dashed(QStringLiteral("^(\\d{1,2})-(\\d{1,2})-(\\d{2})$"));
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    int y = 0, m = 0, d = 0;
    if (auto s = slashed.match(text); s.hasMatch()) {
        m = s.captured(1).toInt();
        d = s.captured(2).toInt();
        y = s.captured(3).size() == 4 ? s.captured(3).toInt() : twoDigitYear(s.captured(3).toInt());
    } else if (auto h = dashed.match(text); h.hasMatch()) {
        m = h.captured(1).toInt();
        d = h.captured(2).toInt();
        y = twoDigitYear(h.captured(3).toInt());
    } else if (auto i = iso.match(text); i.hasMatch()) {
        y = i.captured(1).toInt();
        m = i.captured(2).toInt();
        d = i.captured(3).toInt();
    } else {
        return false;
    }
    return y >= 100 && QDate::isValid(y, m, d);
}

bool isTimePart(const QString& text) {
    static const QRegularExpression time(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
    const auto t = time.match(text);
    if (!t.hasMatch()) return false;
    const int h = t.captured(1).toInt(), m = t.captured(2).toInt();
    const int s = t.captured(3).isEmpty() ? 0 : t.captured(3).toInt();
    return h < 24 && m < 60 && s < 60;
}

} // namespace

QStringList familyCaptions() {
    return {QStringLiteral("Fan Coil"), QStringLiteral("Terminal"), QStringLiteral("Air Handler - Belt Driven")};
}

ProjectTable designTableOf(int family) {
    return family == AirHandler ? ProjectTable::MAFieldData : ProjectTable::FileData;
}

QStringList unitCaptions() { return {QStringLiteral("English"), QStringLiteral("Metric")}; }

QString jobDateText(const QDateTime& when) {
    return QLocale::c().toString(when, QStringLiteral("MM-dd-yy  HH:mm"));
}

bool isJobDate(const QString& text) {
    // Only blanks separate the parts: a tab or line break is not a date's.
    static const QRegularExpression parts(QStringLiteral("^ *([^ ]+)(?: +([^ ]+))? *$"));
    const auto p = parts.match(text);
    if (!p.hasMatch()) return false;
    if (!isDatePart(p.captured(1))) return false;
    return p.captured(2).isEmpty() || isTimePart(p.captured(2));
}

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

QString jobCaption(const QString& filename) { return QString::fromLatin1(kJobCaption) + QLatin1Char(':') + filename; }

JobChoices jobChoicesOf(const QString& productText, const QString& unitsText) {
    const auto whole = [](const QString& t) {
        const double v = roundHalfEven(textToNumber(ss(t)));
        return std::fabs(v) < 1e6 ? int(v) : -1;
    };
    return {whole(productText), whole(unitsText)};
}

std::optional<QString> jobChoicesProblem(const QString& productText, const QString& unitsText) {
    try {
        const JobChoices c = jobChoicesOf(productText, unitsText);
        if (c.family < 0 || c.family >= kFamilyCount)
            return QStringLiteral("The job's product family \"%1\" is not 0, 1 or 2.").arg(productText);
        if (c.units != English && c.units != Metric)
            return QStringLiteral("The job's unit system \"%1\" is not 0 (English) or 1 (Metric).").arg(unitsText);
    } catch (const std::exception&) {
        return QStringLiteral("The job's product family \"%1\" or unit system \"%2\" is not a number.")
            .arg(productText, unitsText);
    }
    return std::nullopt;
}

} // namespace vanto::shell
