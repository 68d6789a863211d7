/*
 * Gets the root address of attached files from the FileUrlRoot servlet and downloads files below
 * it by HTTP. locate() yields a FileServer that holds this root; download() turns the stored name
 * into a local one, checks the root, and streams the reply into a NewFile. The copy is committed
 * after the whole transfer has ended, and an HTTP failure becomes an Error that names the file.
 */
#include "modules/common/file_server.h"

#include "framework/connection/server.h"
#include "framework/core/tools.h"
#include "platform/data/files.h"
#include "platform/data/gbk.h"
#include "platform/data/settings.h"
#include "platform/widgets/desktop.h"

namespace kovra {
namespace {

constexpr Setting kLargestDownload{"downloads", "largestMB", "100"};

/// The most bytes that one download may bring; a setting that is no positive number is the default.
qsizetype largestDownload()
{
    const std::optional<qint64> set = toInteger(kLargestDownload.text().trimmed());
    // "250" gives 250 << 20 = 262144000 bytes, while "0", "abc" and "2000000" fall back to 100.
    // The upper bound of 2^20 megabytes keeps the shifted result at 2^40 or less.
    const qint64 megabytes = set && *set > 0 && *set <= (qint64(1) << 20) ? *set : 100;
    return qsizetype(megabytes) << 20;
}

bool isHttp(const QString& address)
{
    return address.startsWith("http://", Qt::CaseInsensitive)
           || address.startsWith("https://", Qt::CaseInsensitive);
}

/// What cannot stand in a request line is escaped, as GBK. Escapes that are there already stay.
QString escapedAddress(const QString& address)
{
    // "%" is among the characters left alone, which is what keeps existing escapes: "a b%20c"
    // becomes "a%20b%20c".
    return QString::fromLatin1(gbk::encode(address).toPercentEncoding("!#$%&'()*+,/:;=?@[]"));
}

} // namespace

FileServer FileServer::locate()
{
    const pub::ValueList reply = pub::svr->execServlet("FileUrlRoot", {});
    // The servlet answers with an address or with an error code: a negative number is put into
    // words by rvToString(), and other text gets the general message.
    if (!isHttp(reply.text()))
        throw Error(toInteger(reply.text()).value_or(0) < 0 ? pub::tools::rvToString(reply.code())
                                                            : "服务器没有提供有效的下载地址！");
    return FileServer(reply.text());
}

QString FileServer::download(const Row& file, const QString& folder) const
{
    // Runs before the folder is made, so a name that cannot be used leaves nothing on disk.
    const QString path = QDir(folder).filePath(localFileName(file.text("name")));
    const QString address = root_ + file.text("url");
    if (!isHttp(root_))
        throw Error(concat("无效的下载地址“", address, "”！"));

    const WaitCursor waiting;
    QDir().mkpath(folder);
    NewFile copy(path);
    try {
        HttpOptions options = pub::usualHttpOptions();
        options.maxReplyBytes = largestDownload();
        HttpClient(options).get(escapedAddress(address), [&](QByteArrayView bytes) {
            copy.write(bytes);
            return true;
        });
    } catch (const HttpError& failure) {
        throw Error(concat("无法下载“", file.text("name"), "”：", failure.message()));
    }
    // Reached when get() has returned normally; an exception on the way skips it, so an earlier
    // file of that name stays.
    copy.commit();
    return path;
}

QString localFileName(const QString& storedName)
{
    static const QRegularExpression folders(R"(\A(.*[/\\]|[A-Za-z]:))",
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression forbidden(R"([<>:"|?*\x00-\x1f])");
    static const QRegularExpression device(R"(\A(CON|PRN|AUX|NUL|COM\d|LPT\d) *(\.|\z))",
                                           QRegularExpression::CaseInsensitiveOption);
    // Folders and a drive go before ":" is replaced, so "C:x.doc" becomes "x.doc" and not
    // "C_x.doc". The device check comes last, on the name that would be used: "nul.txt" is
    // refused, "console.txt" passes.
    const QString name = QString(storedName).remove(folders).replace(forbidden, "_");
    if (!pathInside({}, name) || name.contains(device))
        throw Error(concat("附件名称“", storedName, "”不能用作文件名！"));
    return name;
}

} // namespace kovra
