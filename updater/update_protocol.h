#pragma once

#include "platform/net/http_client.h"
#include "updater/sync_config.h"

namespace kovra::updater {

/// The reply to "updatefilelist", up to an "error" line or an opening "redirect" line.
struct UpdateList
{
    bool refused = false;
    std::optional<ServerEntry> redirect;
    std::optional<QString> runProgram;
    QList<FileEntry> files;

    /// A redirect to anything but an http or https address counts as a refusal.
    static UpdateList parse(const QByteArray& reply);
};

/// The number after the first "_" of a version text, if there is one.
std::optional<qint64> listedSize(const QString& version);

QString updateListUrl(const QString& serverUrl);
/// Downloads come from the web server on the server's host: "http://host:7001/universityS/" gives
/// "http://host/Dorvel/universityS/". `port` names another than the default one.
QString downloadBase(QString serverUrl, const QString& port);
QString downloadUrl(const QString& base, QString path);

/// Fetches `url` through the system's proxy. Throws an HttpError, also once `stop` is requested.
void fetch(const QString& url, const std::stop_token& stop, const HttpClient::Sink& sink);

} // namespace kovra::updater
