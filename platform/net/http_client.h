#pragma once

#include "platform/data/error.h"

#include <QByteArray>
#include <QList>

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>

namespace kovra {

/// No connection, a time-out, a status other than success, or a reply that ended early.
class HttpError : public Error
{
public:
    explicit HttpError(const QString& message, int status = 0)
        : Error(message)
        , status_(status)
    {}

    /// The status that the server answered with; 0 when it did not answer.
    int status() const { return status_; }

private:
    int status_;
};

/// A reply longer than the client takes.
class ReplyTooLarge : public HttpError
{
public:
    explicit ReplyTooLarge(qsizetype limit);
};

struct HttpOptions
{
    QByteArray userAgent;
    QByteArray accept;
    /// How long the server may stay silent.
    std::chrono::seconds readTimeout{180};
    /// How many redirects a request follows; any further one is a failure.
    int maxRedirects = 0;
    /// The URL of the proxy to go through; empty for none.
    QByteArray proxy;
    /// Lets another thread make a request fail, which it does within about a second.
    std::stop_token stop;
    /// The longest body that a request takes, whole or through a sink; 0 for no limit. A reply that
    /// announces more is refused before its body is read, one that goes on longer when the limit is reached.
    qsizetype maxReplyBytes = 0;
};

/// One part of a multipart form; a file when it has a file name.
struct FormPart
{
    QByteArray name;
    QByteArray content;
    QByteArray fileName;
    QByteArray contentType;
};

/// A blocking HTTP client that keeps cookies. It runs no event loop and speaks only http and https.
///
/// Over https the certificate and the host name are always verified: against root.pem when the
/// program folder has one, else against the system's roots.
class HttpClient
{
public:
    /// Takes the next bytes of a successful reply; returns false to give up.
    using Sink = std::function<bool(QByteArrayView)>;

    explicit HttpClient(HttpOptions options = {});
    ~HttpClient();

    // Each request returns the whole body or throws an HttpError.
    QByteArray get(const QString& url);
    void get(const QString& url, const Sink& sink);
    /// `body` is already form-encoded.
    QByteArray postForm(const QString& url, const QByteArray& body);
    QByteArray postMultipart(const QString& url, const QList<FormPart>& parts);

private:
    class Transfer;
    HttpOptions options_;
    std::unique_ptr<void, void (*)(void*)> handle_;
};

} // namespace kovra
