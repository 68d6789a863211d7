#include "updater/update_protocol.h"

#include "platform/data/gbk.h"
#include "platform/data/settings.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QNetworkProxyFactory>
#include <QRegularExpression>
#include <QUrl>

namespace kovra::updater {
namespace {

constexpr Setting kAccessCode{"updater", "accessCode", "qjx"};
constexpr int kMaxHttpRedirects = 5;
constexpr std::chrono::seconds kReadTimeout{30};
constexpr int kPastScheme = 8;

bool isWebAddress(const QString& url)
{
    return url.startsWith("http://", Qt::CaseInsensitive) || url.startsWith("https://", Qt::CaseInsensitive);
}

QByteArray systemProxyFor(const QUrl& url)
{
    if (url.host() == "localhost" || QHostAddress(url.host()).isLoopback())
        return {};
    const QNetworkProxy proxy = QNetworkProxyFactory::systemProxyForQuery(QNetworkProxyQuery(url)).value(0);
    if (proxy.hostName().isEmpty())
        return {};
    QUrl address;
    address.setScheme(proxy.type() == QNetworkProxy::Socks5Proxy ? "socks5h" : "http");
    address.setHost(proxy.hostName());
    address.setPort(proxy.port());
    if (!proxy.user().isEmpty()) {
        address.setUserName(proxy.user());
        address.setPassword(proxy.password());
    }
    return address.toEncoded();
}

} // namespace

UpdateList UpdateList::parse(const QByteArray& reply)
{
    UpdateList list;
    const QStringList lines = entryLines(reply);
    for (qsizetype i = 0; i < lines.size() && !list.refused && !list.redirect; ++i) {
        const QString key = lines[i].section('=', 0, 0);
        const QString value = lines[i].section('=', 1);
        if (key == "error") {
            list.refused = true;
        } else if (key == "redirect" && i == 0) {
            list.refused = !isWebAddress(value);
            if (!list.refused)
                list.redirect = ServerEntry::fromLine("url=" + value);
        } else if (key == "run") {
            list.runProgram = value;
        } else if (key == "bin" || key == "txt") {
            list.files.append(FileEntry::fromValue(value));
        }
    }
    return list;
}

std::optional<qint64> listedSize(const QString& version)
{
    static const QRegularExpression size("^[^_]*_([0-9]+)");
    const QRegularExpressionMatch match = size.match(version);
    if (!match.hasMatch())
        return std::nullopt;
    bool fits = false;
    const uint bytes = match.captured(1).toUInt(&fits);
    return fits ? bytes : std::numeric_limits<uint>::max();
}

QString updateListUrl(const QString& serverUrl)
{
    return serverUrl + "updatefilelist?secure=" + QUrl::toPercentEncoding(kAccessCode.text());
}

QString downloadBase(QString serverUrl, const QString& port)
{
    const qsizetype colon = serverUrl.indexOf(':', kPastScheme);
    if (const qsizetype slash = serverUrl.indexOf('/', colon); colon >= 0 && slash >= 0)
        serverUrl.remove(colon, slash - colon);
    if (const qsizetype slash = serverUrl.indexOf('/', kPastScheme); slash >= 0)
        serverUrl.insert(slash, port.isEmpty() ? "/Dorvel" : ':' + port + "/Dorvel");
    return serverUrl;
}

QString downloadUrl(const QString& base, QString path)
{
    return base + gbk::encode(path.replace('\\', '/')).toPercentEncoding("/");
}

void fetch(const QString& url, const std::stop_token& stop, const HttpClient::Sink& sink)
{
    HttpClient({.userAgent = QCoreApplication::applicationName().toUtf8(),
                .readTimeout = kReadTimeout,
                .maxRedirects = kMaxHttpRedirects,
                .proxy = systemProxyFor(url),
                .stop = stop})
        .get(url, sink);
}

} // namespace kovra::updater
