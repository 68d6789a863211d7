#pragma once

#include "platform/data/text.h"
#include "platform/report/pagination.h"

namespace kovra::test {

/// A list with room for 23 rows on its first sheet and 25 on the others.
inline const QByteArray kListTemplate = R"(<fendrel-report version="1" dataset="students">
  <page width="210" height="297" margin="10">
    <title height="20"><text width="190" height="20" size="18" bold="true" align="centre">[year]届毕业生名册</text></title>
    <page-header height="10">
      <row height="10" width="50" frame="all" fill="#eeeeee"><text>姓名</text><text>学号</text><text>欠费</text></row>
    </page-header>
    <data height="10">
      <row height="10" width="50" frame="all">
        <text>[XM]</text><text>[students.xh]</text><text hide-zero="true" align="right">[qf]</text>
      </row>
    </data>
    <summary height="10"><text width="100" height="10">[[完]</text></summary>
    <page-footer height="17"><line y="2" width="190" line-style="dashed"/><text y="7" width="100" height="10">盖章</text></page-footer>
  </page>
</fendrel-report>)";

inline report::Data students(int count)
{
    QList<QVariantList> rows;
    for (int i = 1; i <= count; ++i)
        rows.append({concat("学生", i), concat("S", 1000 + i), i % 2 * 50});
    return {.datasets{{"students", RowSet({{"xm"}, {"xh"}, {"qf", FieldType::Integer}}, rows)}},
            .variables{{"year", "2026"}}};
}

} // namespace kovra::test
