#include "tests/support/client_test.h"

#include "platform/data/files.h"
#include "platform/data/table_stream.h"
#include "standin/action.h"
#include "tests/support/folders.h"
#include "tests/support/query_log.h"

#include <QMenuBar>
#include <QRegularExpression>

namespace kovra::test {
namespace {

QAction* findEntry(const QWidget& menu, const QString& caption)
{
    for (QAction* action : menu.actions()) {
        if (action->menu()) {
            if (QAction* found = findEntry(*action->menu(), caption))
                return found;
        } else if (action->text().trimmed() == caption) {
            return action;
        }
    }
    return nullptr;
}

QVariantList paramsOf(const SeenRequest& query)
{
    QVariantList params;
    for (const QString& param : query.params())
        params.append(param);
    return params;
}

} // namespace

ClientTest::ClientTest()
    : server(
        {.today = clock.date(), .sqlLogFile = queryLogOfRunningTest(), .sqlLogSender = runningTestName()})
    , wire(server.port())
{
    for (const QFileInfo& package : QDir(binFolder()).entryInfoList({"*.bpl", "*.so"})) {
#ifdef Q_OS_WIN // A link there is a shortcut, which does not load.
        QFile::copy(package.filePath(), path(package.fileName()));
#else
        QFile::link(package.filePath(), path(package.fileName()));
#endif
    }
    writeLines(path("Dorvel.cfg"),
               {"url=" + wire.root() + "/ksbmdS/ 考点", "url=" + wire.root() + "/centerS/ 中心",
                "url=" + wire.root() + "/universityS/ 院校"});
}

ClientTest::~ClientTest()
{
    quit();
}

void ClientTest::logIn(const QString& login)
{
    quit();
    onDialog("登录", [&](QWidget& dialog) {
        type(dialog, "edLogin", login);
        type(dialog, "edPasswd", standin::demo::kPassword);
        pick(dialog, "cbxServer",
             login.startsWith("centre") ? "中心"
             : login.startsWith("site") ? "考点"
                                        : "院校");
        click(dialog, "btnOK");
    });
    shell = std::make_unique<Shell>();
    if (!shell->start({}))
        throw Error("cannot log in as " + login);
    activate(window());
    wire.take();
}

void ClientTest::quit()
{
    settle();
    shell.reset();
}

QAction& ClientTest::menuEntry(const QString& caption, const QString& group) const
{
    const QWidget* menu = window().menuBar();
    for (const QAction* action : window().menuBar()->actions()) {
        if (action->text().trimmed() == group)
            menu = action->menu();
    }
    QAction* entry = findEntry(*menu, caption);
    if (!entry)
        throw Error("the menu has no " + caption);
    return *entry;
}

QWidget& ClientTest::openForm(const QString& caption, const QString& group)
{
    menuEntry(caption, group).trigger();
    settle();
    QWidget* form = window().activeForm();
    if (!form || form->windowTitle() != caption)
        throw Error(caption + " did not open: " + told().join("; "));
    return *form;
}

void ClientTest::closeForm(QWidget& form)
{
    form.parentWidget()->close();
    settle();
}

QList<Texts> ClientTest::sent()
{
    QList<Texts> actions;
    for (const SeenRequest& request : wire.take()) {
        if (request.action != "querySQL" && request.action != "pubData")
            actions.append(Texts{request.action} + request.fields);
    }
    return actions;
}

SeenRequest ClientTest::queryOf(const QList<SeenRequest>& seen, const QString& start)
{
    for (const SeenRequest& request : seen) {
        if (request.action == "querySQL" && request.sql().startsWith(start))
            return request;
    }
    throw Error("no query starts with " + start);
}

QByteArray ClientTest::replyChanged(const SeenRequest& query, const std::function<void(int, Row&)>& change)
{
    return standin::Reply::table(rowsChanged(query, change)).body;
}

QByteArray ClientTest::replySpelt(const SeenRequest& query, const std::function<void(int, Row&)>& change,
                                  const QHash<qint64, QByteArray>& spellings)
{
    QByteArray stream = writeTableStream(rowsChanged(query, change));
    for (auto spelling = spellings.begin(); spelling != spellings.end(); ++spelling)
        stream.replace(concat("\"", spelling.key(), "\"").toLatin1(), "\"" + spelling.value() + "\"");
    return stream;
}

RowSet ClientTest::rowsChanged(const SeenRequest& query, const std::function<void(int, Row&)>& change)
{
    const RowSet rows = db().select(query.sql(), paramsOf(query));
    QList<Field> fields(rows.fields().begin(), rows.fields().end());
    for (Field& field : fields) {
        if (field.type == FieldType::SmallInt || field.type == FieldType::Integer)
            field.type = FieldType::LargeInt;
    }
    QList<QVariantList> values;
    for (const Row& row : rows) {
        QVariantList cells;
        for (int i = 0; i < fields.size(); ++i)
            cells.append(row.value(i));
        values.append(cells);
    }
    const RowSet wide(Fields(fields), values);
    RowSet changed(wide.fields());
    for (int i = 0; i < wide.size(); ++i) {
        Row row = wide[i];
        change(i, row);
        changed.append(row);
    }
    return changed;
}

QByteArray ClientTest::replyWithout(const SeenRequest& query, const QString& field)
{
    const RowSet rows = db().select(query.sql(), paramsOf(query));
    QList<Field> kept;
    QList<int> positions;
    for (int i = 0; i < rows.fields().size(); ++i) {
        if (rows.fields()[i].name != field) {
            kept.append(rows.fields()[i]);
            positions.append(i);
        }
    }
    if (positions.size() == rows.fields().size())
        throw Error("the query has no field " + field);
    QList<QVariantList> values;
    for (const Row& row : rows) {
        QVariantList cells;
        for (const int i : positions)
            cells.append(row.value(i));
        values.append(cells);
    }
    return standin::Reply::table(RowSet(Fields(kept), values)).body;
}

void ClientTest::searchFor(const QString& item, const QString& match, const QString& value,
                           const QString& title)
{
    onDialog(title, [=](QWidget& dialog) {
        fill(dialog, "条件", item);
        fill(dialog, "匹配", match);
        fill(dialog, "值", value);
        click(dialog, "Button2");
    });
}

int ClientTest::columnBytes(const QString& table, const QString& column)
{
    const qsizetype dot = table.indexOf('.');
    const QString schema = dot < 0 ? QString("main") : table.left(dot);
    const QVariant type = db().value("select type from pragma_table_info(?,?) where name=? collate nocase",
                                     {table.mid(dot + 1), schema, column});
    if (type.isNull())
        return -1;
    static const QRegularExpression text(R"(\A\s*n?(?:var)?char2?\s*\(\s*(\d+)\s*\))",
                                         QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = text.match(type.toString());
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

Texts ClientTest::beyondColumns(const RecordFields& fields, const QString& table,
                                const QHash<QString, QString>& columns)
{
    Texts beyond;
    for (const RecordField& field : fields) {
        if (field.isChoice() || field.input == Input::Date || field.editor.isEmpty()
            || field.has(RecordField::ReadOnly))
            continue;
        const QString sent = field.sentAs.isEmpty() ? field.name : field.sentAs;
        const QString column = columns.value(sent, sent);
        if (column.isEmpty())
            continue;
        const int bytes = columnBytes(table, column);
        if (bytes < 0)
            beyond << concat(sent, ": no column");
        else if (bytes > 0 && (field.bytes == 0 || field.bytes > bytes))
            beyond << concat(sent, ": ", QString::number(field.bytes), " > ", QString::number(bytes));
    }
    return beyond;
}

} // namespace kovra::test
