#pragma once

#include "framework/connection/inflater.h"
#include "framework/connection/request.h"
#include "framework/connection/value_list.h"
#include "framework/core/context.h"
#include "platform/data/mem_table.h"
#include "platform/net/http_client.h"

namespace kovra::pub {

class dataCache;

/// The user classes (yhlb).
enum UserClass { Institution = 3, Centre = 4, SystemAdmin = 5, ExamSite = 6 };

/// How the client presents itself to the servers of the service.
HttpOptions usualHttpOptions();

/// The class whose path `address` ends in, such as ".../universityS/"; 0 for any other address.
int userClassOf(const QString& address);

/// The one connection to the application server.
///
/// Every request blocks until its reply is in, and throws a KovraException when it fails. A target
/// table is replaced in one step, or not at all.
class server
{
public:
    /// With the base address of the class below the server root of the settings.
    explicit server(int userType);
    /// Both addresses end with "/".
    server(int userType, const QString& codeBase, const QString& loginBase);
    ~server();
    Q_DISABLE_COPY_MOVE(server)

    context* getContext() { return &context_; }
    int getYhlb() const { return yhlb_; }
    /// The cache of the user class; null for an unknown class.
    dataCache* getDataCache();
    /// Opens a page in the browser.
    void accessUrl(const QString& url);

    /// 1 when accepted; 0 when refused, with the reason in `message`.
    int login(const QString& name, const QString& password, QString& message);
    /// Empties the context and the cache. Never throws.
    void logout();

    /// An action that answers with up to `count` values.
    ValueList execServlet(const QString& action, const RequestFields& fields, int count = 1);
    /// An action that answers with a table.
    void execServlet(const QString& action, const RequestFields& fields, MemTable& table);
    /// An action that answers with plain bytes, such as a JPEG picture; empty when the server sent none.
    void execServlet(const QString& action, const RequestFields& fields, QByteArray* reply);

    /// `query` begins with "select ". A `rowLimit` of 0 is none.
    RowSet execQuery(const Sql& query, int rowLimit = 0);
    void execQuery(const Sql& query, MemTable& table, int rowLimit = 0);

    /// Field names with what goes under them: a picture's JPEG bytes, sent as they stand, or a file's path.
    /// An empty picture and an empty path are skipped. Every part may have the same name.
    using Pictures = QList<std::pair<QString, QByteArray>>;
    using Files = QList<std::pair<QString, QString>>;
    int uploadPictures(const QString& action, const RequestFields& fields, const Pictures* pictures);
    int uploadFiles(const QString& action, const RequestFields& fields, const Files* files);

    /// Called during a request. They may paint, but a request of their own is refused.
    std::function<void(int percent)> OnProgress;
    std::function<void(bool ok)> OnRequestDone;

private:
    class Exchange;

    void requireLogin() const;
    QByteArray post(const QString& action, const QByteArray& form);
    QByteArray send(const std::function<QByteArray()>& request);
    RowSet fetchTable(const QString& action, const QByteArray& form);
    int upload(const QString& action, const RequestFields& fields, const QList<FormPart>& files);
    void progress(int percent);

    int yhlb_;
    QString codeBase_;
    QString loginBase_;
    HttpClient http_;
    TZlib inflater_;
    context context_;
    std::unique_ptr<dataCache> cache_;
    bool exchanging_ = false;
};

/// Assigned by the shell program, which owns it.
extern server* svr;

/// The rows of a table reply, compressed or not. A value list in its place is the server's error text.
RowSet readTableReply(const QByteArray& reply, TZlib& inflater,
                      const std::function<void()>& beforeLoading = {});

} // namespace kovra::pub
