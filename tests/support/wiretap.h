#pragma once

#include <QStringList>

#include <mutex>
#include <thread>

namespace kovra::test {

/// A request as it went over the wire.
struct SeenRequest
{
    QString action;
    /// "name=value", in order. For a query, "s" is given unscrambled, with its "select ". A file of a
    /// multipart form is "name=@file name (content type, N bytes)".
    QStringList fields;
    QByteArray raw;

    QString sql() const { return fields.value(0).mid(2); }
    /// The values of a query's placeholders.
    QStringList params() const;

    bool operator==(const SeenRequest&) const = default;
};

enum class Fault { Refused, CutShort, ServerError, HtmlPage, SessionLost };
inline constexpr Fault kAllFaults[]{Fault::Refused, Fault::CutShort, Fault::ServerError, Fault::HtmlPage,
                                    Fault::SessionLost};

/// Sits between the client and the stand-in, on loopback. It records each request, and can break one.
class Wiretap
{
public:
    explicit Wiretap(int serverPort);
    ~Wiretap();

    /// "http://127.0.0.1:port", for the client to use.
    QString root() const;

    /// The requests since the last call.
    QList<SeenRequest> take();
    /// Breaks the n-th request from now, counted from 1. It does not reach the server.
    void breakRequest(int n, Fault fault);
    /// Answers the n-th request from now with `body` in the server's place.
    void answerRequest(int n, const QByteArray& body);
    /// Answers the n-th request from now with these bytes, status line and headers included. An endless
    /// answer goes on with more bytes for as long as the client reads them.
    void answerRaw(int n, const QByteArray& reply, bool endless = false);

private:
    void serve(qintptr client);

    int serverPort_;
    qintptr listener_; // A socket, which is wider on Windows.
    int port_ = 0;
    std::mutex mutex_;
    QList<SeenRequest> seen_;
    int countdown_ = 0;
    QByteArray substitute_;
    bool endless_ = false;
    std::thread thread_;
};

} // namespace kovra::test
