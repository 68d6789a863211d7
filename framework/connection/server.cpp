#include "framework/connection/server.h"

#include "framework/cache/class_caches.h"
#include "framework/core/kovra_exceptions.h"
#include "framework/core/string_table.h"
#include "platform/data/busy.h"
#include "platform/data/files.h"
#include "platform/data/gbk.h"
#include "platform/data/settings.h"
#include "platform/data/table_stream.h"

#include <QFileInfo>
#include <QScopeGuard>

namespace kovra::pub {

server* svr = nullptr;

namespace {

constexpr Setting kServerRoot{"server", "root", "http://127.0.0.1:7001"};
constexpr int kLoginValues = 10;

struct ClassProfile
{
    UserClass yhlb;
    QString path;
    QStringList loginKeys; ///< What the values of the login reply are, in order.
};

const ClassProfile kProfiles[]{
    {Institution,
     "/universityS/",
     {"yx_uid", "xm", "yxjs_id", "yxjs_mc", "yx_h", "yx_mc", "gxjg_h", "gxjg_mc", "js_h", "owner"}},
    {Centre, "/centerS/", {"zxgly_h", "zxjs_id", "zxjs_mc", "xm", "gxjg_h", "gxjg_mc", "js_h"}},
    {SystemAdmin, "/systemS/", {"xtgly_h", "xm", "xtjs_id", "xtjs_mc", "js_h"}},
    {ExamSite,
     "/ksbmdS/",
     {"bmdyh_h", "xm", "bmdjs_id", "bmdjs_mc", "zddm", "zdmc", "gxjg_h", "bmd_kd", "js_h"}},
};

const ClassProfile* profileOf(int userType)
{
    const auto* found = std::ranges::find(kProfiles, userType, &ClassProfile::yhlb);
    return found == std::end(kProfiles) ? nullptr : found;
}

QString defaultBase(int userType)
{
    const ClassProfile* profile = profileOf(userType);
    if (!profile)
        throw KovraException("未实现的用户类别！", elInternal);
    return kServerRoot.text() + profile->path;
}

/// Runs `step` and passes a failure of the platform layer on as the framework's own.
template <typename Step>
auto rethrowing(Step step)
{
    try {
        return step();
    } catch (const Error& failure) {
        throw KovraException(failure.message(), elInternal);
    }
}

QByteArray formOf(const RequestFields& fields)
{
    return rethrowing([&] { return fields.toForm(); });
}

QByteArray gbkOf(const QString& text)
{
    return rethrowing([&] { return gbk::encode(text); });
}

ValueList valuesOf(const QByteArray& reply, int count)
{
    const auto values = parseResponse(reply, count);
    if (!values)
        throw KovraException("返回结果分析失败！", elInfo);
    return *values;
}

} // namespace

/// The span of one request: it shows the hourglass and keeps any other request out.
class server::Exchange
{
public:
    explicit Exchange(server& connection)
        : exchanging_(connection.exchanging_)
    {
        if (std::exchange(exchanging_, true))
            throw KovraException("上一个请求尚未完成！", elInternal);
    }
    ~Exchange() { exchanging_ = false; }
    Q_DISABLE_COPY_MOVE(Exchange)

private:
    bool& exchanging_;
    BusyWait busy_;
};

HttpOptions usualHttpOptions()
{
    // A longer reply would be refused once read: the inflater and the table stream stop at this size.
    return {.userAgent = "Mozilla/3.0 (compatible; Indy Library)",
            .accept = "text/html, */*",
            .maxReplyBytes = kLargestTableStream};
}

int userClassOf(const QString& address)
{
    for (const ClassProfile& profile : kProfiles) {
        if (address.endsWith(profile.path))
            return profile.yhlb;
    }
    return 0;
}

RowSet readTableReply(const QByteArray& reply, TZlib& inflater, const std::function<void()>& beforeLoading)
{
    QByteArray stream = reply;
    if (reply.startsWith("\x78\x9C")) {
        if (const int result = inflater.InflateStream(reply, stream); result != 0)
            throw KovraException(concat("解压缩结果集失败(", result, ")"), elInfo);
    } else if (const auto values = parseResponse(reply, 1)) {
        throw KovraException(values->text(), elInfo);
    }
    if (beforeLoading)
        beforeLoading();
    return rethrowing([&] { return readTableStream(stream); });
}

server::server(int userType)
    : server(userType, defaultBase(userType), defaultBase(userType))
{}

server::server(int userType, const QString& codeBase, const QString& loginBase)
    : yhlb_(userType)
    , codeBase_(codeBase)
    , loginBase_(loginBase)
    , http_(usualHttpOptions())
{
    const qsizetype lastSegment = codeBase.lastIndexOf('/', -2);
    context_.setAttribute("app.StartupPath", programFolder());
    context_.setAttribute("server.CodeBase", codeBase);
    context_.setAttribute("server.ServerBase", codeBase.left(lastSegment + 1));
    context_.setAttribute("help.baseUrl",
                          QString(codeBase).insert(std::max<qsizetype>(lastSegment, 0), "/help"));
}

server::~server()
{
    string_table::unload();
}

dataCache* server::getDataCache()
{
    if (!cache_)
        cache_ = makeDataCache(*this);
    return cache_.get();
}

int server::login(const QString& name, const QString& password, QString& message)
{
    const Exchange exchange(*this);
    const QByteArray form = formOf({{"login", name}, {"passwd", password}});
    QByteArray reply;
    try {
        reply = http_.postForm(loginBase_ + "login", form);
    } catch (const Error& failure) {
        throw KovraException("提交请求失败！" + failure.message(), elInternal);
    }

    const ValueList values = valuesOf(reply, kLoginValues);
    if (!values.value().isValid())
        throw KovraException("返回的信息无效！", elInfo);
    if (values.value().typeId() != QMetaType::Int) {
        message = values.text();
        return 0;
    }
    if (const ClassProfile* profile = profileOf(yhlb_)) {
        for (int i = 0; i < profile->loginKeys.size(); ++i)
            context_.setAttribute("login." + profile->loginKeys[i], values.textAsSent(i));
    }
    return 1;
}

void server::logout()
{
    try {
        execServlet("logout", {});
    } catch (const Error&) { // The session is given up whatever the server says.
    }
    context_.clear();
    if (cache_)
        cache_->ClearAllCache();
}

ValueList server::execServlet(const QString& action, const RequestFields& fields, int count)
{
    const Exchange exchange(*this);
    progress(0);
    const QByteArray reply = post(action, formOf(fields));
    progress(90);
    const auto rewind = qScopeGuard([this] { progress(0); });
    const ValueList values = valuesOf(reply, count);
    progress(100);
    return values;
}

void server::execServlet(const QString& action, const RequestFields& fields, MemTable& table)
{
    table.load(fetchTable(action, formOf(fields)));
}

void server::execServlet(const QString& action, const RequestFields& fields, QByteArray* reply)
{
    const Exchange exchange(*this);
    requireLogin();
    if (!reply)
        throw KovraException("必须提供返回流！", elInternal);
    *reply = post(action, formOf(fields));
}

RowSet server::execQuery(const Sql& query, int rowLimit)
{
    RequestFields fields{{"rows", rowLimit}};
    for (int i = 0; i < query.params.size(); ++i)
        fields.addItem("p", i, query.params[i]);
    fields.addCount("p", query.params.size());
    // The scrambled bytes are no longer GBK text, so they cannot go through the field list.
    const QByteArray scrambled = rethrowing([&] { return EncodeQueryText(query.text); });
    return fetchTable("querySQL", "s=" + formEncoded(scrambled) + '&' + formOf(fields));
}

void server::execQuery(const Sql& query, MemTable& table, int rowLimit)
{
    table.load(execQuery(query, rowLimit));
}

int server::uploadPictures(const QString& action, const RequestFields& fields, const Pictures* pictures)
{
    if (!pictures)
        throw KovraException("必须提供图片", elInternal);
    QList<FormPart> parts;
    for (const auto& [name, jpeg] : *pictures) {
        if (!jpeg.isEmpty())
            parts.append({gbkOf(name), jpeg, gbkOf(name), "image/jpeg"});
    }
    return upload(action, fields, parts);
}

int server::uploadFiles(const QString& action, const RequestFields& fields, const Files* files)
{
    if (!files)
        throw KovraException("必须提供图片", elInternal);
    QList<FormPart> parts;
    for (const auto& file : *files) {
        if (file.second.isEmpty())
            continue;
        const QByteArray content = rethrowing([&] { return readFile(file.second); });
        parts.append({gbkOf(file.first), content, gbkOf(QFileInfo(file.second).fileName()), "unknown"});
    }
    return upload(action, fields, parts);
}

int server::upload(const QString& action, const RequestFields& fields, const QList<FormPart>& files)
{
    const Exchange exchange(*this);
    QList<FormPart> parts;
    for (const auto& [name, value] : fields)
        parts.append({gbkOf(name), gbkOf(value.toString())});
    parts += files;

    const auto values =
        parseResponse(send([&] { return http_.postMultipart(codeBase_ + action, parts); }), 1);
    if (!values)
        throw KovraException("返回类型不合法！", elInfo);
    if (values->value().typeId() == QMetaType::QString)
        throw KovraException("服务器错误：" + values->text(), elInfo);
    if (values->value().typeId() != QMetaType::Int && values->fault().isEmpty())
        throw KovraException("返回类型未知！", elInfo);
    return values->code();
}

void server::requireLogin() const
{
    if (context_.getAttribute("login.js_h").isEmpty())
        throw KovraException("未登录！", elInternal);
}

QByteArray server::post(const QString& action, const QByteArray& form)
{
    requireLogin();
    return send([&] { return http_.postForm(codeBase_ + action, form); });
}

QByteArray server::send(const std::function<QByteArray()>& request)
{
    std::optional<QByteArray> reply;
    QString tooLarge;
    try {
        reply = request();
    } catch (const ReplyTooLarge& failure) {
        tooLarge = failure.message();
    } catch (const HttpError&) { // Reported below, after the notification.
    }
    if (OnRequestDone)
        OnRequestDone(reply.has_value());
    if (!tooLarge.isEmpty())
        throw KovraException("提交请求失败！" + tooLarge + "！", elInternal);
    if (!reply)
        throw KovraException("提交请求失败！", elInternal);
    return *reply;
}

RowSet server::fetchTable(const QString& action, const QByteArray& form)
{
    const Exchange exchange(*this);
    progress(0);
    const QByteArray reply = post(action, form);
    progress(70);
    const auto rewind = qScopeGuard([this] { progress(0); });
    const RowSet rows = readTableReply(reply, inflater_, [this] { progress(75); });
    progress(100);
    return rows;
}

void server::progress(int percent)
{
    if (OnProgress)
        OnProgress(percent);
}

} // namespace kovra::pub
