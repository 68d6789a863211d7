#pragma once

#include "tests/support/desktop_test.h"

#include <httplib.h>

#include <future>

namespace kovra::test {

/// The stand-in's update service on a port of its own, with a way to make it misbehave.
class UpdateServer
{
public:
    /// Runs on the server's threads. It returns false to leave the request to the stand-in.
    using Fault = std::function<bool(const httplib::Request&, httplib::Response&)>;

    UpdateServer();
    ~UpdateServer();

    int port() const { return port_; }
    QString url(const QString& servlet = "universityS") const;
    void publish(const QString& file, const QByteArray& content);

    /// For the requests whose path ends so. A null fault takes the last one back.
    void misbehave(const QString& ending, Fault fault);
    /// The targets asked for since the last call.
    Texts requests();

    static Fault text(const QByteArray& body, int status = 200);
    /// Announces `length` bytes, sends `sent` of them, and hangs up.
    static Fault breakOff(size_t sent, size_t length);
    static Fault endless();
    /// Sends `sent` of `length` bytes, counts that in `stalls`, and stays silent until the client leaves.
    Fault stall(size_t sent, size_t length);
    std::atomic<int> stalls = 0;
    /// Like stall(), but sends the rest of the bytes once `released` is set.
    Fault hold(size_t sent, size_t length);
    std::atomic<bool> released = false;

private:
    QTemporaryDir folder_;
    httplib::Server server_;
    int port_;
    std::mutex mutex_;
    QMap<QString, Fault> faults_;
    Texts requests_;
    std::future<bool> listening_;
};

/// A desk whose program folder holds "client", a shell program that notes how it was started.
class UpdaterTest : public DesktopTest
{
public:
    static inline const QString kDown = "http://127.0.0.1:1/universityS/";
    static inline const QByteArray kClient = "#!/bin/sh\n"
                                             "cp Dorvel.cfg seen.cfg\n"
                                             "printf '%s\\n' \"$@\" >starting && mv starting started\n";

    UpdaterTest();

    void configure(const Texts& lines) const;
    Texts configuration() const;
    /// The version that the configuration file gives, or "none".
    QString recordedVersion(const QString& file) const;
    /// What the file holds, or "missing".
    QByteArray content(const QString& file) const;
    /// Waits for the shell program and returns its arguments.
    Texts started() const;
    bool nothingStarted() const;

    UpdateServer server;
};

} // namespace kovra::test
