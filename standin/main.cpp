#include "standin/demo.h"
#include "standin/server.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

using namespace kovra::standin;

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Stands in for Fendrel's application server.");
    parser.addHelpOption();
    parser.addOptions({
        {"host", "The address to listen on.", "address", "127.0.0.1"},
        {"port", "The port; 0 takes any free one.", "number", "7001"},
        {"database", "Keep the data in this file. A new one gets the demo data.", "file"},
        {"today", "The server's date.", "yyyy-mm-dd", QDate::currentDate().toString(Qt::ISODate)},
        {"sql-log", "Append the text and parameter count of each query to this file.", "file"},
        {"updates", "Offer the files of this folder to the updater.", "folder"},
    });
    parser.process(application);

    try {
        const Server::Options options{.host = parser.value("host"),
                                      .port = parser.value("port").toInt(),
                                      .databaseFile = parser.value("database"),
                                      .today = QDate::fromString(parser.value("today"), Qt::ISODate),
                                      .sqlLogFile = parser.value("sql-log"),
                                      .updatesFolder = parser.value("updates")};
        if (!options.today.isValid())
            throw kovra::Error("--today is not a date");
        const Server server(options);

        QTextStream out(stdout);
        out << "Demo logins, all with the password " << demo::kPassword << ":\n";
        for (const auto& [login, description] : demo::kLogins)
            out << "  " << QString(login).leftJustified(12) << description << '\n';
        out << "Listening on " << server.root() << Qt::endl;
        return QCoreApplication::exec();
    } catch (const kovra::Error& failure) {
        qCritical("%s", failure.what());
        return 1;
    }
}
