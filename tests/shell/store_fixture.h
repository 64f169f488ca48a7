// A project store connected to a fresh copy of the built database in a
// temporary program folder.
#pragma once

#include "common/project_state.h"
#include "common/project_tables.h"
#include "shell/project_store.h"
#include "support/design_values.h"
#include "support/scripted_ui.h"

#include <QSqlQuery>
#include <QVariant>

#include <gtest/gtest.h>

namespace vanto::shell {

class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override { store.ConnectDatabase(); }

    // A FileData design with every position empty but the given ones.
    static DesignValues design(std::initializer_list<std::pair<std::size_t, const char*>> values) {
        return testing::designWith(values);
    }

    qint64 addDesign(const DesignValues& v) {
        state.designValues = v;
        return store.SaveDataDBFromInput(true);
    }

    // One cell, addressed by key and column name.
    QVariant cell(const char* table, qint64 key, const char* column) {
        QSqlQuery q(store.database());
        q.prepare(QStringLiteral("select %1 from %2 where ID=?").arg(column, table));
        q.addBindValue(key);
        if (!q.exec() || !q.next()) return QVariant();
        return q.value(0);
    }

    void exec(const QString& sql) {
        QSqlQuery q(store.database());
        ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
    }

    testing::TempProgramFolder folder;
    ProjectState state;
    ProjectStore store{state};
};

} // namespace vanto::shell
