#include "standin/server.h"

#include "platform/data/gbk.h"
#include "standin/areas/area.h"
#include "standin/areas/core/core.h"
#include "standin/files.h"
#include "standin/sql/dialect.h"
#include "standin/sql_log.h"
#include "standin/updates.h"

#include <QFile>
#include <QUuid>

#include <httplib.h>

#include <mutex>
#include <thread>

namespace kovra::standin {
namespace {

constexpr char kCookie[] = "JSESSIONID";

QString sessionOf(const httplib::Request& request)
{
    static const QRegularExpression cookie(concat(kCookie, R"(=(\w+))"));
    return cookie.match(QString::fromStdString(request.get_header_value("Cookie"))).captured(1);
}

} // namespace

class Server::Implementation
{
public:
    explicit Implementation(const Options& options)
        : db(options.databaseFile, options.today)
        , host(options.host)
        , sqlLog_(options.sqlLogFile)
        , sqlLogSender_(options.sqlLogSender)
    {
        if (!db.value("select name from sqlite_master").isValid())
            db.transaction([this] { createDemoData(db); });
        if (!options.sqlLogFile.isEmpty() && !sqlLog_.open(QIODevice::Append | QIODevice::Unbuffered))
            throw Error("cannot write " + options.sqlLogFile);
        addRoutes();
        serveUpdates(http_, options.updatesFolder);
        listen(options.port);
    }

    ~Implementation()
    {
        http_.stop();
        thread_.join();
    }

    Database db;
    QString host;
    int port = 0;

private:
    void addRoutes()
    {
        http_.Get(std::string(kFileRoot) + "(.+)",
                  [this](const httplib::Request& request, httplib::Response& response) {
                      const std::lock_guard lock(mutex_);
                      if (const auto content = storedFile(db, gbk::decode(request.matches.str(1))))
                          response.set_content(content->toStdString(), "application/octet-stream");
                      else
                          response.status = 404;
                  });
        // The body is read by hand: the library's own form parser refuses long ones.
        http_.Post("/(universityS|centerS|ksbmdS)/(.+)",
                   [this](const httplib::Request& request, httplib::Response& response,
                          const httplib::ContentReader& read) {
                       if (request.is_multipart_form_data()) {
                           QList<FormPart> parts;
                           const bool isWhole = read(
                               [&](const httplib::MultipartFormData& part) {
                                   parts.append({QByteArray::fromStdString(part.name),
                                                 QByteArray::fromStdString(part.filename),
                                                 {}});
                                   return true;
                               },
                               [&](const char* bytes, size_t size) {
                                   return parts.back().content.append(bytes, qsizetype(size)), true;
                               });
                           if (isWhole)
                               respond(request, Request(parts), response);
                           else
                               response.status = 400;
                           return;
                       }
                       QByteArray form;
                       if (read([&](const char* bytes, size_t size) {
                               return form.append(bytes, qsizetype(size)), true;
                           }))
                           respond(request, Request(form), response);
                   });
    }

    void listen(int wantedPort)
    {
        http_.set_keep_alive_max_count(1);
        http_.set_tcp_nodelay(true);
        const std::string address = host.toStdString();
        port = wantedPort == 0                           ? http_.bind_to_any_port(address)
               : http_.bind_to_port(address, wantedPort) ? wantedPort
                                                         : -1;
        if (port < 0)
            throw Error(concat("cannot listen on ", host, ":", wantedPort));
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        while (!http_.is_running())
            std::this_thread::yield();
    }

    void respond(const httplib::Request& http, const Request& request, httplib::Response& response)
    {
        const std::lock_guard lock(mutex_);
        const auto userClass = http.matches[1] == "centerS"  ? UserClass::Centre
                               : http.matches[1] == "ksbmdS" ? UserClass::ExamSite
                                                             : UserClass::Institution;
        const QString action = QString::fromStdString(http.matches[2]);
        Reply reply;
        if (action == "login") {
            const auto user = logIn(db, userClass, request, reply);
            if (user) {
                const QString session = QUuid::createUuid().toString(QUuid::Id128);
                sessions_.insert(session, *user);
                response.set_header("Set-Cookie",
                                    concat(kCookie, "=", session, "; Path=/; HttpOnly").toStdString());
            }
        } else if (action == "logout") {
            reply = Reply::code(sessions_.remove(sessionOf(http)) ? 0 : SessionLost);
        } else if (actions_.contains(action)) {
            reply = run(action, userClass, http, request);
        } else {
            response.status = 404;
            return;
        }
        response.set_content(reply.body.toStdString(), "application/octet-stream");
    }

    Reply run(const QString& action, UserClass userClass, const httplib::Request& http,
              const Request& request)
    {
        // Where a table is expected, the client shows the first value as the reason.
        const bool answersTable = action == "querySQL" || action == "pubData";
        const auto user = sessions_.constFind(sessionOf(http));
        if (user == sessions_.cend() || user->userClass != userClass)
            return answersTable ? Reply::values({"由于您长时间没有操作，会话已经丢失，请重新登录！"})
                                : Reply::code(SessionLost);
        // The centre's actions live below "xsyhgl/"; every other action is an institution's. A site only
        // reads tables.
        if (!answersTable
            && (userClass == UserClass::ExamSite
                || (userClass == UserClass::Centre) != action.startsWith("xsyhgl/")))
            return Reply::code(NoPermission);
        if (action == "querySQL" && sqlLog_.isOpen())
            log(request);

        try {
            const Call call{db, request, *user,
                            "http://" + QString::fromStdString(http.get_header_value("Host"))};
            Reply reply;
            db.transaction([&] { reply = actions_.value(action)(call); });
            return reply;
        } catch (const Refusal& refusal) {
            return refusal.reason.isEmpty() ? Reply::code(refusal.code) : Reply::values({refusal.reason});
        } catch (const Error& failure) {
            if (answersTable)
                return Reply::values({failure.message()});
            qWarning("%s: %s", qUtf8Printable(action), failure.what());
            return Reply::code(DatabaseFailure);
        }
    }

    /// A query that is refused before it reaches the database, as the server refuses it (no count of
    /// parameters, a form of SQLite's that the server does not take), is a failure that its sender sees,
    /// and no text to judge.
    void log(const Request& request)
    {
        const std::optional<int> count = parameterCount(request);
        const QString text = queryText(request);
        if (count && !serverSyntaxFault(text))
            sqlLog_.write(sqlLogLine({sqlLogSender_, *count, text}));
    }

    const Actions actions_ = allActions();
    QHash<QString, User> sessions_;
    QFile sqlLog_;
    const QString sqlLogSender_;
    std::mutex mutex_;
    httplib::Server http_;
    std::thread thread_;
};

Server::Server(const Options& options)
    : d_(std::make_unique<Implementation>(options))
{}

Server::~Server() = default;

int Server::port() const
{
    return d_->port;
}

QString Server::root() const
{
    return concat("http://", d_->host, ":", d_->port);
}

Database& Server::db()
{
    return d_->db;
}

} // namespace kovra::standin
