// Technical data from the program's database.
#include "techdata/sql_tech_data.h"

#include "common/error.h"
#include "common/numtext.h"

#include <QMetaType>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>

#include <array>
#include <charconv>
#include <string>

namespace vanto::techdata {
namespace {

// A bound text; an empty text stays an empty text (a null QString would bind Null).
QString boundText(std::string_view text) {
    if (text.empty()) return QStringLiteral("");
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

[[noreturn]] void raise(const char* source, const QSqlQuery& q) {
    throw Error(kAppError, source, q.lastError().text().trimmed().toStdString());
}

// A column value as the engine reads it: text as stored, numbers in their
// shortest form that reads back to the same value.
std::optional<std::string> columnText(const QVariant& value) {
    if (value.isNull()) return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Double: {
        std::array<char, 32> buf{};
        auto [end, ec] = std::to_chars(buf.data(), buf.data() + buf.size(), value.toDouble());
        if (ec != std::errc()) return value.toString().toStdString();
        return std::string(buf.data(), end);
    }
    case QMetaType::LongLong:
    case QMetaType::Int: return std::to_string(value.toLongLong());
    default: return value.toString().toStdString();
    }
}

std::optional<double> coefficient(const QVariant& value) {
    if (value.isNull()) return std::nullopt;
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int: return value.toDouble();
    default: return strictNumber(value.toString().toStdString());
    }
}

} // namespace

SqlTechDataSource::SqlTechDataSource(QSqlDatabase db) : db_(std::move(db)) {}

bool SqlTechDataSource::findTechData(std::string_view key, engine::TechDataRow& row) const {
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("select * from TechData where model = ?"))) raise("TechData", q);
    q.addBindValue(boundText(key));
    if (!q.exec()) raise("TechData", q);
    if (!q.next()) return false;
    const QSqlRecord record = q.record();
    if (record.count() < static_cast<int>(engine::kTechDataColumns))
        throw Error(kAppError, "TechData", "The TechData table has fewer than 32 columns");
    for (std::size_t i = 0; i < engine::kTechDataColumns; ++i) row[i] = columnText(q.value(static_cast<int>(i)));
    return true;
}

std::optional<engine::PolyFactorsRow> SqlTechDataSource::findPolyFactors(std::string_view model, bool highStatic,
                                                                         std::string_view speed) const {
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    if (!q.prepare(QStringLiteral("select PolyA, PolyB, PolyC, PolyD, PolyE, PolyF, PolyG from polyFactors "
                                  "where model = ? and highStatic = ? and Speed = ?")))
        raise("FanCurveCFM", q);
    q.addBindValue(boundText(model));
    q.addBindValue(highStatic ? QStringLiteral("Yes") : QStringLiteral("NO"));
    q.addBindValue(boundText(speed));
    if (!q.exec()) raise("FanCurveCFM", q);
    if (!q.next()) return std::nullopt;
    engine::PolyFactorsRow row;
    for (int i = 0; i < 7; ++i) row[static_cast<std::size_t>(i)] = coefficient(q.value(i));
    return row;
}

} // namespace vanto::techdata
