#pragma once

#include "standin/sql/database.h"

namespace kovra::standin {

/// Takes the place of the application server for the demo and the tests. It serves from its
/// construction to its destruction, on threads of its own, one request at a time.
class Server
{
public:
    struct Options
    {
        QString host = "127.0.0.1";
        int port = 0;         ///< 0 takes any free one.
        QString databaseFile; ///< None keeps the data in memory. A new one gets the demo data.
        QDate today = QDate::currentDate();
        QString sqlLogFile;    ///< Receives each query's text and parameter count, never its parameters.
        QString sqlLogSender;  ///< Who sends the queries, for each line of the log (sql_log.h).
        QString updatesFolder; ///< What the updater is offered; empty for nothing.
    };

    explicit Server(const Options& options);
    ~Server();
    Q_DISABLE_COPY_MOVE(Server)

    int port() const;
    /// "http://127.0.0.1:7001".
    QString root() const;
    /// For use while no request is under way.
    Database& db();

private:
    class Implementation;
    std::unique_ptr<Implementation> d_;
};

} // namespace kovra::standin
