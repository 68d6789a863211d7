/*
 * Provides the local update server and the fixture that the updater's tests share. Requests pass
 * through a handler that logs them and offers them to the faults set by the test; what no fault
 * takes goes to the ordinary update service, which serves the published folder. The handler runs
 * on the server's threads while tests change faults and read the log on their own, so a mutex
 * guards both. The fixture turns files in the program's folder into values that tests can compare.
 */
#include "tests/updater/updater_test.h"

#include "platform/data/files.h"
#include "platform/data/settings.h"
#include "standin/updates.h"

using namespace std::chrono_literals;

namespace kovra::test {

// The port comes from binding the server, so server_ must be declared before port_.
UpdateServer::UpdateServer()
    : port_(server_.bind_to_any_port("127.0.0.1"))
{
    standin::serveUpdates(server_, QDir().relativeFilePath(folder_.path()));
    server_.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& reply) {
        using enum httplib::Server::HandlerResponse;
        const std::scoped_lock lock(mutex_);
        // The log keeps the target with its query, while faults are matched against the path
        // without it. That is how the ending "updatefilelist" fits a request that ends in
        // ?secure=qjx.
        requests_.append(QString::fromStdString(request.target));
        for (const auto& [ending, fault] : faults_.asKeyValueRange()) {
            // The check for null is needed because lifting a fault leaves its entry in the map. A
            // fault that returns false passes the request on.
            if (fault && request.path.ends_with(ending.toStdString()) && fault(request, reply))
                return Handled;
        }
        return Unhandled;
    });
    listening_ = std::async(std::launch::async, [this] { return server_.listen_after_bind(); });
    // Waits until the server is running, so that tests can send requests at once and stop() finds
    // something to stop.
    while (!server_.is_running())
        std::this_thread::yield();
}

UpdateServer::~UpdateServer()
{
    // Ends listen_after_bind(); the future from std::async then waits for its thread when it is
    // destroyed.
    server_.stop();
}

QString UpdateServer::url(const QString& servlet) const
{
    return concat("http://127.0.0.1:", port_, "/", servlet, "/");
}

void UpdateServer::publish(const QString& file, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(folder_.filePath(file)).path());
    writeFile(folder_.filePath(file), content);
}

void UpdateServer::misbehave(const QString& ending, Fault fault)
{
    const std::scoped_lock lock(mutex_);
    faults_[ending] = std::move(fault);
}

Texts UpdateServer::requests()
{
    const std::scoped_lock lock(mutex_);
    // Takes the log and leaves it empty, so a call whose result is ignored serves to forget
    // earlier requests.
    return std::exchange(requests_, {});
}

UpdateServer::Fault UpdateServer::text(const QByteArray& body, int status)
{
    return [=](const httplib::Request&, httplib::Response& reply) {
        reply.status = status;
        reply.set_content(body.toStdString(), "text/plain");
        return true;
    };
}

UpdateServer::Fault UpdateServer::breakOff(size_t sent, size_t length)
{
    return [=](const httplib::Request&, httplib::Response& reply) {
        // Announces `length` bytes but ends after `sent`: breakOff(2, 5) promises five and
        // delivers two. Returning false drops the connection.
        reply.set_content_provider(length, "text/plain", [=](size_t, size_t, httplib::DataSink& sink) {
            sink.write(std::string(sent, 'x').data(), sent);
            return false;
        });
        return true;
    };
}

UpdateServer::Fault UpdateServer::endless()
{
    return [](const httplib::Request&, httplib::Response& reply) {
        // A chunked reply announces no length, so the client cannot tell beforehand that it has no
        // end. It stops when a write fails because the client has gone.
        reply.set_chunked_content_provider("text/plain", [](size_t, httplib::DataSink& sink) {
            const std::string chunk(1 << 16, 'x');
            return sink.write(chunk.data(), chunk.size());
        });
        return true;
    };
}

UpdateServer::Fault UpdateServer::stall(size_t sent, size_t length)
{
    return [=, this](const httplib::Request&, httplib::Response& reply) {
        reply.set_content_provider(length, "text/plain", [=, this](size_t, size_t, httplib::DataSink& sink) {
            sink.write(std::string(sent, 'x').data(), sent);
            // Counts only after the first part has been written, so a test that waits for the
            // count knows that the download is under way.
            ++stalls;
            // This runs after the handler has returned and released the mutex, so a stalled reply
            // does not block other requests. It lasts until the client goes away.
            while (sink.is_writable())
                std::this_thread::sleep_for(10ms);
            return false;
        });
        return true;
    };
}

UpdateServer::Fault UpdateServer::hold(size_t sent, size_t length)
{
    return [=, this](const httplib::Request&, httplib::Response& reply) {
        reply.set_content_provider(length, "text/plain", [=, this](size_t, size_t, httplib::DataSink& sink) {
            sink.write(std::string(sent, 'x').data(), sent);
            ++stalls;
            while (sink.is_writable() && !released)
                std::this_thread::sleep_for(10ms);
            // Once released, sends what is missing, so hold(500, 1000) delivers 500 + 500 bytes
            // and the reply is complete.
            return sink.write(std::string(length - sent, 'x').data(), length - sent);
        });
        return true;
    };
}

UpdaterTest::UpdaterTest()
{
    writeFile(path("client"), kClient);
    // Download addresses lose the server's port, so without this setting the files would be sought
    // at the default port.
    writeLines(settingsFile(), {"[updater]", concat("downloadPort=", server.port())});
    configure({"url=" + server.url(), "run=client"});
}

void UpdaterTest::configure(const Texts& lines) const
{
    writeLines(path("Dorvel.cfg"), lines);
}

Texts UpdaterTest::configuration() const
{
    return readLines(path("Dorvel.cfg"));
}

QString UpdaterTest::recordedVersion(const QString& file) const
{
    // "bin=a.bpl|1_5" gives "1_5". Without such a line the default "|none" is split the same way
    // and gives "none".
    return configuration().filter("bin=" + file + '|').value(0, "|none").section('|', 1);
}

QByteArray UpdaterTest::content(const QString& file) const
{
    return QFile::exists(path(file)) ? readFile(path(file)) : "missing";
}

Texts UpdaterTest::started() const
{
    // The program starts on its own time, so its file is waited for before it is read.
    if (!waitFor([&] { return QFile::exists(path("started")); }))
        return {"not started"};
    const Texts arguments = readLines(path("started"));
    // Removing the file lets the next call report a new start and not this one again.
    QFile::remove(path("started"));
    return arguments;
}

bool UpdaterTest::nothingStarted() const
{
    // Absence can only be observed for a while, here 300 ms, and each successful check costs that
    // time.
    return !waitFor([&] { return QFile::exists(path("started")); }, 300);
}

} // namespace kovra::test
