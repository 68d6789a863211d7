#pragma once

#include "framework/connection/server.h"
#include "platform/data/record_fields.h"
#include "shell/shell.h"
#include "standin/demo.h"
#include "standin/server.h"
#include "tests/support/desktop_test.h"
#include "tests/support/wiretap.h"

namespace kovra::test {

/// The real shell, main window and packages, over HTTP, against a stand-in with fresh demo data.
/// Both ends take 18 May 2026 for today, so the working year is 2026.
class ClientTest : public DesktopTest
{
public:
    ClientTest();
    ~ClientTest() override;

    /// Starts the client and logs in as one of the demo's users, after ending any earlier run.
    void logIn(const QString& login = "office");
    /// Ends the run without asking.
    void quit();
    MainWindow& window() const { return *shell->window(); }

    /// The menu's entry with that caption, below the menu `group` when several have it.
    QAction& menuEntry(const QString& caption, const QString& group = {}) const;
    /// Chooses the entry, and returns the form that is then in front.
    QWidget& openForm(const QString& caption, const QString& group = {});
    void closeForm(QWidget& form);

    /// The next dialog is the search dialog under `title`: it gets one more condition, `item` `match`
    /// `value`, and is confirmed.
    void searchFor(const QString& item, const QString& match, const QString& value,
                   const QString& title = "搜索窗口");

    /// The stand-in's data, to arrange before a step and to check after it.
    standin::Database& db() { return server.db(); }
    /// The GBK bytes that the stand-in's text column holds; 0 for a column of another kind, -1 for none.
    int columnBytes(const QString& table, const QString& column);
    /// Each typed field of `fields` whose editor takes more than its column of `table` holds, or takes
    /// anything where the column holds a limited text, as "field: limit > column", or "field: no column". A
    /// field is its request's name; `columns` names the column of one that is stored under another, an empty
    /// name for one that is stored in no column of `table`.
    Texts beyondColumns(const RecordFields& fields, const QString& table,
                        const QHash<QString, QString>& columns = {});

    /// The requests since the last call of this or of sent().
    QList<SeenRequest> requests() { return wire.take(); }
    /// Of those, each that is no query or look-up: its action, then its fields as "name=value".
    QList<Texts> sent();
    /// The query among `seen` whose text starts so.
    static SeenRequest queryOf(const QList<SeenRequest>& seen, const QString& start);
    /// The reply that the server gives to `query` but without the column `field`: a reply that lacks
    /// something that a screen reads.
    QByteArray replyWithout(const SeenRequest& query, const QString& field);
    /// The reply that the server gives to `query`, its whole numbers of 64 bits, with each of its rows, from
    /// 0, changed by `change`: a reply that brings figures which no stored data adds up to.
    QByteArray replyChanged(const SeenRequest& query, const std::function<void(int, Row&)>& change);
    /// replyChanged(), with each cell that `change` set to a number among the keys of `spellings` spelt as
    /// its value: a number beyond 64 bits, or one that is no number, which the table stream lets through in
    /// a field of numbers as long as it has only digits, signs, points and exponents.
    QByteArray replySpelt(const SeenRequest& query, const std::function<void(int, Row&)>& change,
                          const QHash<qint64, QByteArray>& spellings);

    standin::Server server;
    Wiretap wire;
    std::unique_ptr<Shell> shell;

private:
    RowSet rowsChanged(const SeenRequest& query, const std::function<void(int, Row&)>& change);
};

} // namespace kovra::test
