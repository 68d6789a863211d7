/*
 * Performs blocking HTTP requests through libcurl and turns failures into exceptions with a
 * message for the user. A request builds a Transfer on the client's one handle, adds its own
 * options such as a form body, and calls run(). While the library works, it calls back into the
 * Transfer, which checks headers, counts the body, feeds the sink and watches for a stop request.
 * The callbacks just record what went wrong and abort; run() then picks the exception to throw.
 * Since requests share the handle, they must follow one another.
 */
#include "platform/net/http_client.h"

#include "platform/data/files.h"
#include "platform/data/settings.h"
#include "platform/data/text.h"

#include <QFile>

#include <algorithm>

#include <curl/curl.h>

namespace kovra {
namespace {

constexpr Setting kMinimumTls{"server", "minimumTls", "1.2"};
constexpr long kConnectSeconds = 30;

CURL* newHandle()
{
    // The static runs the library's global set-up once, on the first call, and keeps its result;
    // if it failed, later calls throw as well.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    CURL* handle = started == CURLE_OK ? curl_easy_init() : nullptr;
    if (!handle)
        throw HttpError("无法初始化网络连接！");
    return handle;
}

/// What a failed transfer tells the user, in the user's language; the library's own texts are English.
QString describe(CURLcode result)
{
    switch (result) {
    case CURLE_UNSUPPORTED_PROTOCOL:
        return "不支持的地址协议";
    case CURLE_URL_MALFORMAT:
        return "地址格式错误";
    case CURLE_COULDNT_RESOLVE_PROXY:
        return "找不到代理服务器";
    case CURLE_COULDNT_RESOLVE_HOST:
        return "找不到服务器";
    case CURLE_COULDNT_CONNECT:
        return "无法连接到服务器";
    case CURLE_PARTIAL_FILE:
        return "传输中断，只收到了部分数据";
    case CURLE_WRITE_ERROR:
        return "无法保存收到的数据";
    case CURLE_OPERATION_TIMEDOUT:
        return "服务器响应超时";
    case CURLE_ABORTED_BY_CALLBACK:
        return "传输已被取消";
    case CURLE_TOO_MANY_REDIRECTS:
        return "重定向次数过多";
    case CURLE_WEIRD_SERVER_REPLY:
        return "服务器的回复无法识别";
    case CURLE_GOT_NOTHING:
        return "服务器没有返回任何数据";
    case CURLE_SEND_ERROR:
        return "发送数据失败";
    case CURLE_RECV_ERROR:
        return "接收数据失败";
    case CURLE_SSL_CONNECT_ERROR:
        return "建立安全连接失败";
    case CURLE_PEER_FAILED_VERIFICATION:
        return "服务器证书验证失败";
    case CURLE_SSL_CACERT_BADFILE:
        return "无法读取根证书文件";
    default:
        return concat("网络错误（代码", int(result), "）");
    }
}

// The sink refers to `body` and does not own it, so the array must outlive the transfer.
HttpClient::Sink appendTo(QByteArray& body)
{
    return [&body](QByteArrayView bytes) {
        body.append(bytes);
        return true;
    };
}

} // namespace

/// One request on the client's handle, which carries nothing but the cookies over to the next.
class HttpClient::Transfer
{
public:
    Transfer(const HttpClient& client, const QString& url)
        : handle_(client.handle_.get())
        , stop_(client.options_.stop)
        , limit_(client.options_.maxReplyBytes)
    {
        const HttpOptions& options = client.options_;
        // The reset comes before the options because it clears them all, yet it leaves the
        // handle's cookies in place. The library copies the strings set here, so temporaries will
        // do.
        curl_easy_reset(handle_);
        set(CURLOPT_URL, url.toUtf8().constData());
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR,
            url.startsWith("https:", Qt::CaseInsensitive) ? "https" : "http,https");
        set(CURLOPT_FOLLOWLOCATION, long(options.maxRedirects > 0));
        set(CURLOPT_MAXREDIRS, long(options.maxRedirects));
        set(CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
        set(CURLOPT_PROXY, options.proxy.constData());
        set(CURLOPT_COOKIELIST, "#"); // Adds no cookie, but turns cookies on; COOKIEFILE leaks on reset.
        set(CURLOPT_NOSIGNAL, 1L);
        // When a reused connection dies, the library sends the request again; an action must not run twice.
        set(CURLOPT_FORBID_REUSE, 1L);
        set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        set(CURLOPT_LOW_SPEED_TIME, long(options.readTimeout.count()));
        // A header without a value is left out of the request. Otherwise the library may announce
        // a larger body with "Expect: 100-continue" and wait for the server's consent before
        // sending it.
        addHeader("Expect:");
        if (!options.accept.isEmpty())
            addHeader("Accept: " + options.accept);
        if (!options.userAgent.isEmpty())
            addHeader("User-Agent: " + options.userAgent);
        if (limit_ > 0)
            set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t(limit_));
        setUpTls();
    }

    // The handle outlives this object and would keep a pointer into errors_, so the pointer is
    // taken back.
    ~Transfer() { set(CURLOPT_ERRORBUFFER, static_cast<char*>(nullptr)); }
    Q_DISABLE_COPY_MOVE(Transfer)

    template <typename Value>
    void set(CURLoption option, Value value)
    {
        curl_easy_setopt(handle_, option, value);
    }

    // Sets the callbacks, performs the request and reports the most telling failure. The order of
    // the checks matters: when a callback aborts, the library reports just a general write error,
    // so the causes noted by the callbacks are looked at first.
    void run(const Sink& sink)
    {
        sink_ = &sink;
        set(CURLOPT_HTTPHEADER, headers_.get());
        set(CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
        set(CURLOPT_HEADERDATA, this);
        set(CURLOPT_WRITEFUNCTION, &Transfer::onBody);
        set(CURLOPT_WRITEDATA, this);
        set(CURLOPT_XFERINFOFUNCTION, &Transfer::onProgress);
        set(CURLOPT_XFERINFODATA, this);
        set(CURLOPT_NOPROGRESS, 0L);
        set(CURLOPT_ERRORBUFFER, errors_);

        const CURLcode result = curl_easy_perform(handle_);
        if (sinkFailure_)
            std::rethrow_exception(sinkFailure_);
        if (!badLength_.isNull())
            throw HttpError(concat("返回的数据长度“", QString::fromLatin1(badLength_), "”无效"), status());
        // A negative length the library refuses itself, without handing the header on.
        if (result == CURLE_WEIRD_SERVER_REPLY
            && std::string_view(errors_).find("Content-Length") != std::string_view::npos)
            throw HttpError("返回的数据长度无效", status());
        if (result == CURLE_FILESIZE_EXCEEDED)
            throw ReplyTooLarge(limit_);
        // onBody() refuses the body of an unsuccessful reply, so a 404 with a page ends as a write
        // error; this turns it into "HTTP 404". With redirects switched off, a 302 ends here too.
        if (headersEnded_ && !succeeded() && result != CURLE_TOO_MANY_REDIRECTS)
            throw HttpError(concat("HTTP ", status()), status());
        if (result != CURLE_OK)
            throw HttpError(describe(result), status());
        // The library may report success although the connection closed before the blank line that
        // ends the headers.
        if (!headersEnded_)
            throw HttpError(describe(CURLE_PARTIAL_FILE), status());
    }

private:
    void addHeader(const QByteArray& line)
    {
        // The append takes the list's head, null at first, and returns the head to keep; ownership
        // passes out and back in.
        headers_.reset(curl_slist_append(headers_.release(), line.constData()));
    }

    void setUpTls()
    {
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        // The program's own root file replaces the system's roots; the null path keeps a default
        // certificate folder from being consulted as well.
        if (const QString root = programFolder() + "root.pem"; QFile::exists(root)) {
            set(CURLOPT_CAINFO, QFile::encodeName(root).constData());
            set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
        // Any text other than 1.0, 1.1 and 1.3 ends in the last branch as TLS 1.2.
        const QString minimum = kMinimumTls.text();
        if (minimum == "1.0" || minimum == "1.1") {
            set(CURLOPT_SSLVERSION,
                long(minimum == "1.0" ? CURL_SSLVERSION_TLSv1_0 : CURL_SSLVERSION_TLSv1_1));
            // OpenSSL offers the old versions only on its lowest level; Windows' own TLS takes no cipher list
            // and refuses any.
            if (QByteArray(curl_version_info(CURLVERSION_NOW)->ssl_version).startsWith("OpenSSL"))
                set(CURLOPT_SSL_CIPHER_LIST, "DEFAULT:@SECLEVEL=0");
        } else {
            set(CURLOPT_SSLVERSION,
                long(minimum == "1.3" ? CURL_SSLVERSION_TLSv1_3 : CURL_SSLVERSION_TLSv1_2));
        }
    }

    int status() const
    {
        // Stays 0 when no status line has arrived, which is what HttpError::status() promises.
        long code = 0;
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &code);
        return int(code);
    }

    bool succeeded() const { return status() / 100 == 2; }

    // Gets one header line per call. Returning anything but `size` makes the library abort the
    // transfer.
    static size_t onHeader(char* bytes, size_t, size_t size, void* transfer)
    {
        auto& self = *static_cast<Transfer*>(transfer);
        const QByteArrayView line(bytes, qsizetype(size));
        // Set anew by every line: after a redirect, the next reply's headers count as unfinished
        // until their own blank line.
        self.headersEnded_ = line == "\r\n" || line == "\n";
        // A length that is no number is named; the library would read its first digits.
        static constexpr QByteArrayView kLength = "content-length:";
        if (line.size() > kLength.size()
            && line.first(kLength.size()).compare(kLength, Qt::CaseInsensitive) == 0) {
            // "Content-Length: 12a" leaves "12a", which is kept for the message in run() and ends
            // the transfer.
            const QByteArray length = line.sliced(kLength.size()).trimmed().toByteArray();
            if (length.isEmpty()
                || !std::ranges::all_of(length, [](char c) { return c >= '0' && c <= '9'; })) {
                // run() tells a bad length by isNull(), so an empty length has to be stored as an
                // empty array that is not null.
                self.badLength_ = length.isNull() ? QByteArray("") : length;
                return 0;
            }
        }
        return size;
    }

    // Hands the bytes to the sink once the limit and the status allow it. Returning 0 for bytes
    // received aborts the transfer, whether the status, the sink or an exception is the cause.
    static size_t onBody(char* bytes, size_t, size_t size, void* transfer)
    {
        auto& self = *static_cast<Transfer*>(transfer);
        try {
            // A reply without a length, or a longer one than it said, stops at the limit all the same.
            self.received_ += qsizetype(size);
            if (self.limit_ > 0 && self.received_ > self.limit_)
                throw ReplyTooLarge(self.limit_);
            return self.succeeded() && (*self.sink_)({bytes, qsizetype(size)}) ? size : 0;
        } catch (...) { // It must not unwind through C code.
            self.sinkFailure_ = std::current_exception();
            return 0;
        }
    }

    static int onProgress(void* transfer, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        // True becomes 1, and a value other than 0 cancels the transfer. The library calls this
        // about once a second even while nothing arrives.
        return static_cast<Transfer*>(transfer)->stop_.stop_requested();
    }

    // Borrowed from the client, which must outlive the transfer.
    CURL* handle_;
    std::stop_token stop_;
    qsizetype limit_;
    qsizetype received_ = 0;
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, curl_slist_free_all};
    const Sink* sink_ = nullptr;
    // Carries an exception from onBody() across the C code to run(), which throws it again.
    std::exception_ptr sinkFailure_;
    bool headersEnded_ = false;
    QByteArray badLength_; ///< A Content-Length that is no length; null while there is none.
    char errors_[CURL_ERROR_SIZE] = {};
};

// A limit of whole binary megabytes is named in MB, any other in bytes: 5242880 reads as 5MB,
// 5000000 as 5000000 bytes.
ReplyTooLarge::ReplyTooLarge(qsizetype limit)
    : HttpError(limit % (1 << 20) == 0 ? concat("返回的数据超过", limit >> 20, "MB，无法接收")
                                       : concat("返回的数据超过", limit, "字节，无法接收"))
{}

HttpClient::HttpClient(HttpOptions options)
    : options_(std::move(options))
    , handle_(newHandle(), curl_easy_cleanup)
{}

HttpClient::~HttpClient() = default;

QByteArray HttpClient::get(const QString& url)
{
    QByteArray reply;
    get(url, appendTo(reply));
    return reply;
}

// The sink may have taken part of the body before a failure throws, so a caller must be ready to
// discard what it stored.
void HttpClient::get(const QString& url, const Sink& sink)
{
    Transfer(*this, url).run(sink);
}

QByteArray HttpClient::postForm(const QString& url, const QByteArray& body)
{
    Transfer transfer(*this, url);
    // The size is given because the library would otherwise measure the body up to its first zero
    // byte. The body itself is not copied, so it must stay unchanged until run() returns.
    transfer.set(CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body.size()));
    transfer.set(CURLOPT_POSTFIELDS, body.constData());
    QByteArray reply;
    transfer.run(appendTo(reply));
    return reply;
}

QByteArray HttpClient::postMultipart(const QString& url, const QList<FormPart>& parts)
{
    Transfer transfer(*this, url);
    // The handle merely refers to the form, which therefore has to live until run() has returned.
    const std::unique_ptr<curl_mime, decltype(&curl_mime_free)> form(curl_mime_init(handle_.get()),
                                                                     curl_mime_free);
    for (const FormPart& part : parts) {
        curl_mimepart* entry = curl_mime_addpart(form.get());
        curl_mime_name(entry, part.name.constData());
        curl_mime_data(entry, part.content.constData(), size_t(part.content.size()));
        if (!part.fileName.isEmpty()) {
            curl_mime_filename(entry, part.fileName.constData());
            curl_mime_type(entry, part.contentType.constData());
        }
    }
    transfer.set(CURLOPT_MIMEPOST, form.get());
    QByteArray reply;
    transfer.run(appendTo(reply));
    return reply;
}

} // namespace kovra
