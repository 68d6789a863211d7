#pragma once

#include "tests/support/client_test.h"

namespace kovra::test {

/// The institution's re-dispatch applications, on the server and in a list screen.
class ApplicationsTest : public ClientTest
{
protected:
    static Grid& grid(QWidget& form) { return find<Grid>(form, "DBAdvStringGrid1"); }

    /// The institution's applications in a state, by key, with the student's name and certificate.
    QList<Row> applicationsIn(int state)
    {
        const RowSet found =
            db().select("select a.*,p.xm,p.bdz_h from p_xssqpq a join p_pq p on"
                        " p.xsda_h=a.xsda_h where p.yx_h1=? and a.sqzt=? order by a.xssqpq_h",
                        {standin::demo::kInstitution, state});
        return {found.begin(), found.end()};
    }

    int stateOf(const Row& application)
    {
        return db()
            .value("select sqzt from p_xssqpq where xssqpq_h=?", {application.value("xssqpq_h")})
            .toInt();
    }

    /// Lists the applications of a filter.
    static void query(QWidget& form, const QString& filter)
    {
        pick(form, "ComboBox1", filter);
        click(form, "Button1");
    }
};

} // namespace kovra::test
