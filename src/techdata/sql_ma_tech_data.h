// The air handlers' technical data of the program's database (table
// MATechData) for the air-handler engine, through Qt SQL on a connection the
// caller opened. The key is bound as a parameter and compares without regard
// to case (the schema declares it so).
#pragma once

#include "airhandler_engine/ma_tech_data.h"

#include <QSqlDatabase>

namespace vanto::techdata {

class SqlMATechDataSource final : public airhandler::MATechDataSource {
public:
    // db must stay open while the source is used.
    explicit SqlMATechDataSource(QSqlDatabase db);

    // The loading's columns of the first MATechData row whose model is key.
    // Numbers as their shortest round-trip text, Null as an empty optional.
    // A failing query (a missing table or column among them) raises kAppError
    // with source "MATechData".
    bool findMATechData(std::string_view key, airhandler::MATechDataRow& row) const override;

private:
    QSqlDatabase db_;
};

} // namespace vanto::techdata
