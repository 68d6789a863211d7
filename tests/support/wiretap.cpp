/*
 * Runs a small HTTP relay on a thread of its own. The constructor binds a loopback port and starts
 * the thread, which accepts one connection at a time and gives it to serve(). That reads the
 * request, records it in parsed form, and either relays it to the server or sends the substitute
 * prepared by breakRequest(), answerRequest() or answerRaw(). The mutex guards the recorded
 * requests, the countdown and the substitute, which the test's thread and the relay's thread
 * share. Prepare a substitute before the client sends the request it is meant for.
 */
#include "tests/support/wiretap.h"

#include "platform/data/gbk.h"
#include "platform/data/text.h"
#include "standin/areas/core/core.h"

#ifdef Q_OS_WIN
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace kovra::test {
namespace {

#ifdef Q_OS_WIN
using Socket = SOCKET;
constexpr int kStream = SOCK_STREAM;
constexpr int kNoSignal = 0;

Socket newSocket()
{
    // Winsock must be started before the first socket is made; the static runs this once and keeps
    // the outcome.
    static const bool started = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return started ? socket(AF_INET, kStream, 0) : INVALID_SOCKET;
}

bool isSocket(Socket socket)
{
    return socket != INVALID_SOCKET;
}

void closeSocket(Socket socket)
{
    closesocket(socket);
}
#else
using Socket = int;
// Close-on-exec keeps child processes from inheriting the socket and holding its port open.
constexpr int kStream = SOCK_STREAM | SOCK_CLOEXEC;
// Without this flag, sending to a client that has hung up raises SIGPIPE, which by default ends
// the test program.
constexpr int kNoSignal = MSG_NOSIGNAL;

Socket newSocket()
{
    return socket(AF_INET, kStream, 0);
}

bool isSocket(Socket socket)
{
    return socket >= 0;
}

void closeSocket(Socket socket)
{
    close(socket);
}
#endif

sockaddr_in loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

bool readMore(Socket socket, QByteArray& bytes)
{
    char buffer[65536];
    const auto size = recv(socket, buffer, sizeof buffer, 0);
    // The comma expression appends just when something arrived. End of stream and errors both give
    // false, which ends the callers' loops.
    return size > 0 && (bytes.append(buffer, size), true);
}

bool writeAll(Socket socket, QByteArrayView bytes)
{
    // send() may take just part: if 60 of 100 bytes go out, the next round sends the remaining 40.
    // Empty input succeeds without sending.
    for (qsizetype sent = 0; !bytes.isEmpty(); bytes = bytes.sliced(sent)) {
        if ((sent = send(socket, bytes.data(), int(bytes.size()), kNoSignal)) <= 0)
            return false;
    }
    return true;
}

QByteArray bodyOf(const QByteArray& message)
{
    return message.mid(message.indexOf("\r\n\r\n") + 4);
}

QByteArray readRequest(Socket socket)
{
    static const QRegularExpression header(R"(Content-Length: (\d+))");
    QByteArray request;
    while (!request.contains("\r\n\r\n") && readMore(socket, request)) {
    }
    // Without a Content-Length the capture is empty and the length 0, so no body is awaited. Both
    // loops also end when the client closes, which can leave the request short.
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
        // The two extra bytes are the line break after the delimiter. With delimiter "--b" at 0
        // and the next at 20, the piece is bytes 5 to 19. The closing delimiter has no successor,
        // so the loop stops there.
        pieces.append(body.sliced(at + delimiter.size() + 2, next - at - delimiter.size() - 2));
        at = next;
    }
    QStringList parts;
    for (const QByteArray& piece : pieces) {
        const qsizetype end = piece.indexOf("\r\n\r\n");
        const QString headers = gbk::decode(piece.first(end));
        // The last two bytes are the line break before the next delimiter, not content.
        const QByteArray content = piece.sliced(end + 4).chopped(2);
        const QRegularExpressionMatch name = disposition.match(headers);
        // A file name that is present but empty still counts as captured, so an empty file field
        // is listed as a file.
        parts.append(name.hasCaptured(2)
                         ? concat(name.captured(1), "=@", name.captured(2), " (",
                                  type.match(headers).captured(1), ", ", content.size(), " bytes)")
                         : concat(name.captured(1), "=", gbk::decode(content)));
    }
    return parts;
}

SeenRequest parsed(const QByteArray& raw)
{
    // The action is what follows the second slash of the path: "/app/querySQL" gives "querySQL".
    SeenRequest request{QString::fromLatin1(raw.split(' ').value(1)).section('/', 2), {}, raw};
    static const QRegularExpression multipart(R"(Content-Type: multipart/form-data; boundary=(\S+))",
                                              QRegularExpression::CaseInsensitiveOption);
    // The search covers the headers alone, so a body that quotes such a line is not taken for a
    // form.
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
    const Socket server = newSocket();
    const sockaddr_in address = loopback(port);
    QByteArray reply;
    if (connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        writeAll(server, request);
        // The reply ends when the server closes the connection, so the server must close after
        // answering. If it cannot be reached, the reply stays empty.
        while (readMore(server, reply)) {
        }
    }
    closeSocket(server);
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
        // The empty reply tells serve() to reset the connection.
        break;
    case Fault::CutShort:
        // The header promises 15 bytes but 9 arrive, "Integer=1", so a client that ignores the
        // length would read a wrong number.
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
    // The first two fields and the last are not placeholders: of five fields, the third and fourth
    // remain. Cutting at the first = keeps any later ones in the value.
    for (const QString& field : fields.mid(2, fields.size() - 3))
        values.append(field.section('=', 1));
    return values;
}

Wiretap::Wiretap(int serverPort)
    : serverPort_(serverPort)
    , listener_(qintptr(newSocket()))
{
    const auto listener = Socket(listener_);
    sockaddr_in address = loopback(0);
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // Port 0 lets the system choose a free port, which getsockname() reports after bind().
    // Listening starts before the thread, so a client can connect as soon as the constructor
    // returns.
    if (!isSocket(listener) || bind(listener, generic, size) != 0 || listen(listener, 8) != 0
        || getsockname(listener, generic, &size) != 0)
        throw Error("the wiretap cannot listen");
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this, listener] {
        // The loop ends when accept() fails, which the destructor brings about.
        for (Socket client; isSocket(client = accept(listener, nullptr, nullptr)); closeSocket(client))
            serve(qintptr(client));
    });
}

Wiretap::~Wiretap()
{
    // Only closing wakes a waiting accept() on Windows, and only shutting down does elsewhere.
#ifdef Q_OS_WIN
    closeSocket(Socket(listener_));
    thread_.join();
#else
    // The descriptor is closed after the join, so that its number cannot be reused while the
    // thread still accepts on it. A request being served is finished first.
    shutdown(listener_, SHUT_RDWR);
    thread_.join();
    closeSocket(listener_);
#endif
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

void Wiretap::serve(qintptr socket)
{
    const auto client = Socket(socket);
    const QByteArray request = readRequest(client);
    // Held until the answer is written, so take() and the preparing calls wait for a request in
    // progress. Reading stays outside the lock, so a slow client does not block them.
    const std::lock_guard lock(mutex_);
    seen_.append(parsed(request));
    // For n = 2 the first request lowers the count to 1 and is forwarded; the second reaches 0 and
    // gets the substitute. With nothing prepared, the count runs below 0 and requests pass
    // through.
    if (--countdown_ != 0) {
        writeAll(client, forwarded(request, serverPort_));
        return;
    }
    if (substitute_.isEmpty()) {
        // Lingering for zero seconds turns the close into a connection reset instead of an orderly
        // end.
        const linger reset{1, 0};
        setsockopt(client, SOL_SOCKET, SO_LINGER, reinterpret_cast<const char*>(&reset), sizeof reset);
    }
    // Clearing the flag limits the endless answer to this request. It sends blocks of 1,048,576
    // bytes until the client hangs up and a send fails.
    if (writeAll(client, substitute_) && std::exchange(endless_, false)) {
        const QByteArray more(1 << 20, 'x');
        while (writeAll(client, more)) {
        }
    }
}

} // namespace kovra::test
