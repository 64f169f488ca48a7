// Shared pieces of the technical-data sources.
#include "techdata/sql_values.h"

#include "common/error.h"

#include <QMetaType>
#include <QSqlError>

#include <array>
#include <charconv>

namespace vanto::techdata {

QString boundText(std::string_view text) {
    if (text.empty()) return QStringLiteral("");
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

void raiseQueryError(const char* source, const QSqlQuery& q) {
    throw Error(kAppError, source, q.lastError().text().trimmed().toStdString());
}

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

} // namespace vanto::techdata
