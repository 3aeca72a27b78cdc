#pragma once

#include "core/base/Form.h"

#include <QTest>

Q_DECLARE_METATYPE(quillet::FormId)

namespace quillet::testing {

// Test data of one row for each screen and the about box, in the column "id".
inline void addScreenRows() {
    QTest::addColumn<FormId>("id");
    QTest::newRow("entry screen") << FormId::Form1;
    QTest::newRow("users menu") << FormId::Form2;
    QTest::newRow("applications screen") << FormId::Form3;
    QTest::newRow("administration screen") << FormId::Form4;
    QTest::newRow("welcome screen") << FormId::Form5;
    QTest::newRow("about box") << FormId::About;
}

} // namespace quillet::testing
