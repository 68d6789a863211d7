#include "tests/support/wiretap.h"

#include "platform/data/gbk.h"
#include "platform/data/text.h"
#include "standin/areas/core/core.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kovra::test {
namespace {

sockaddr_in loopback(int port)
{
    return {AF_INET, htons(uint16_t(port)), {htonl(INADDR_LOOPBACK)}};
}

bool readMore(int socket, QByteArray& bytes)
{
    char buffer[65536];
    const ssize_t size = recv(socket, buffer, sizeof buffer, 0);
    return size > 0 && (bytes.append(buffer, size), true);
}

bool writeAll(int socket, QByteArrayView bytes)
{
    for (ssize_t sent = 0; !bytes.isEmpty(); bytes = bytes.sliced(sent)) {
        if ((sent = send(socket, bytes.data(), size_t(bytes.size()), MSG_NOSIGNAL)) <= 0)
            return false;
    }
    return true;
}

QByteArray bodyOf(const QByteArray& message)
{
    return message.mid(message.indexOf("\r\n\r\n") + 4);
}

QByteArray readRequest(int socket)
{
    static const QRegularExpression header(R"(Content-Length: (\d+))");
    QByteArray request;
    while (!request.contains("\r\n\r\n") && readMore(socket, request)) {
    }
    const int length = header.match(QString::fromLatin1(request)).captured(1).toInt();
    while (bodyOf(request).size() < length && readMore(socket, request)) {
    }
    return request;
}

/// A multipart form's fields as "name=value", and its files as "name=@file name (content type, N bytes)".
QStringList partsOf(const QByteArray& raw, const QByteArray& boundary)
{
    static const QRegularExpression disposition(R"re(name="([^"]*)"(?:; filename="([^"]*)")?)re");
    static const QRegularExpression type(R"(Content-Type: (\S+))", QRegularExpression::CaseInsensitiveOption);
    const QByteArray body = bodyOf(raw);
    const QByteArray delimiter = "--" + boundary;
    QList<QByteArray> pieces;
    for (qsizetype at = body.indexOf(delimiter); at >= 0;) {
        const qsizetype next = body.indexOf(delimiter, at + delimiter.size());
        if (next < 0)
            break;
        pieces.append(body.sliced(at + delimiter.size() + 2, next - at - delimiter.size() - 2));
        at = next;
    }
    QStringList parts;
    for (const QByteArray& piece : pieces) {
        const qsizetype end = piece.indexOf("\r\n\r\n");
        const QString headers = gbk::decode(piece.first(end));
        const QByteArray content = piece.sliced(end + 4).chopped(2);
        const QRegularExpressionMatch name = disposition.match(headers);
        parts.append(name.hasCaptured(2)
                         ? concat(name.captured(1), "=@", name.captured(2), " (",
                                  type.match(headers).captured(1), ", ", content.size(), " bytes)")
                         : concat(name.captured(1), "=", gbk::decode(content)));
    }
    return parts;
}

SeenRequest parsed(const QByteArray& raw)
{
    SeenRequest request{QString::fromLatin1(raw.split(' ').value(1)).section('/', 2), {}, raw};
    static const QRegularExpression multipart(R"(Content-Type: multipart/form-data; boundary=(\S+))",
                                              QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch form =
            multipart.match(QString::fromLatin1(raw.first(raw.indexOf("\r\n\r\n"))));
        form.hasMatch()) {
        request.fields = partsOf(raw, form.captured(1).toLatin1());
        return request;
    }
    for (QByteArray pair : bodyOf(raw).split('&')) {
        if (request.action == "querySQL" && pair.startsWith("s="))
            request.fields.append("s=" + standin::queryText(standin::Request(pair)));
        else if (!pair.isEmpty())
            request.fields.append(gbk::decode(QByteArray::fromPercentEncoding(pair.replace('+', ' '))));
    }
    return request;
}

QByteArray forwarded(const QByteArray& request, int port)
{
    const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in address = loopback(port);
    QByteArray reply;
    if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        writeAll(server, request);
        while (readMore(server, reply)) {
        }
    }
    close(server);
    return reply;
}

QByteArray httpReply(const QByteArray& status, const QByteArray& body)
{
    return "HTTP/1.1 " + status + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n"
           + body;
}

QByteArray replyFor(Fault fault)
{
    switch (fault) {
    case Fault::Refused:
        break;
    case Fault::CutShort:
        return httpReply("200 OK", "Integer=10000\r\n").chopped(6);
    case Fault::ServerError:
        return httpReply("500 Internal Server Error", "Integer=0\r\n");
    case Fault::HtmlPage:
        return httpReply("200 OK", "<html><body class=\"gateway\">Please sign in</body></html>\r\n");
    case Fault::SessionLost:
        return httpReply("200 OK", "Integer=-10\r\n");
    }
    return {};
}

} // namespace

QStringList SeenRequest::params() const
{
    QStringList values;
    for (const QString& field : fields.mid(2, fields.size() - 3))
        values.append(field.section('=', 1));
    return values;
}

Wiretap::Wiretap(int serverPort)
    : serverPort_(serverPort)
    , listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener_, generic, size) != 0 || listen(listener_, 8) != 0
        || getsockname(listener_, generic, &size) != 0)
        throw Error("the wiretap cannot listen");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
        for (int client; (client = accept(listener_, nullptr, nullptr)) >= 0; close(client))
            serve(client);
    });
}

Wiretap::~Wiretap()
{
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    close(listener_);
}

QString Wiretap::root() const
{
    return concat("http://127.0.0.1:", port_);
}

QList<SeenRequest> Wiretap::take()
{
    const std::lock_guard lock(mutex_);
    return std::exchange(seen_, {});
}

void Wiretap::breakRequest(int n, Fault fault)
{
    const std::lock_guard lock(mutex_);
    countdown_ = n;
    substitute_ = replyFor(fault);
}

void Wiretap::answerRequest(int n, const QByteArray& body)
{
    answerRaw(n, httpReply("200 OK", body));
}

void Wiretap::answerRaw(int n, const QByteArray& reply, bool endless)
{
    const std::lock_guard lock(mutex_);
    countdown_ = n;
    substitute_ = reply;
    endless_ = endless;
}

void Wiretap::serve(int client)
{
    const QByteArray request = readRequest(client);
    const std::lock_guard lock(mutex_);
    seen_.append(parsed(request));
    if (--countdown_ != 0) {
        writeAll(client, forwarded(request, serverPort_));
        return;
    }
    if (substitute_.isEmpty()) {
        const linger reset{1, 0};
        setsockopt(client, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
    }
    if (writeAll(client, substitute_) && std::exchange(endless_, false)) {
        const QByteArray more(1 << 20, 'x');
        while (writeAll(client, more)) {
        }
    }
}

} // namespace kovra::test
