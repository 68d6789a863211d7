#include "platform/sources/xlsx_archive.h"

#include "platform/sources/providers.h"

#include <QFile>

#include <expat.h>
#include <zip.h>

#include <charconv>
#include <cstring>

namespace kovra::sources {
namespace {

constexpr qint64 kLargestPart = 1 << 30;
constexpr qsizetype kPieceSize = 1 << 16;

std::string_view localName(std::string_view name)
{
    return name.substr(name.find(':') + 1);
}

class XmlParser
{
public:
    XmlParser(const XlsxArchive::OnStart& onStart, const XlsxArchive::OnEnd& onEnd)
        : onStart_(onStart)
        , onEnd_(onEnd)
    {
        XML_SetUserData(expat_.get(), this);
        XML_SetElementHandler(expat_.get(), started, ended);
        XML_SetCharacterDataHandler(expat_.get(), characters);
    }

    /// An empty piece is the end.
    void feed(QByteArrayView piece)
    {
        const XML_Status status = XML_Parse(expat_.get(), piece.data(), int(piece.size()), piece.isEmpty());
        if (failure_)
            std::rethrow_exception(failure_);
        if (status != XML_STATUS_OK)
            throw damagedFile();
    }

private:
    /// An exception must not pass through the C library.
    template <typename Step>
    static void run(void* data, Step step)
    {
        auto& self = *static_cast<XmlParser*>(data);
        try {
            if (!self.failure_)
                step(self);
        } catch (...) {
            self.failure_ = std::current_exception();
        }
    }

    static void started(void* data, const char* name, const char** attributes)
    {
        run(data, [&](XmlParser& self) {
            self.text_.clear();
            self.onStart_({localName(name), attributes});
        });
    }

    static void ended(void* data, const char* name)
    {
        run(data, [&](XmlParser& self) {
            if (self.onEnd_)
                self.onEnd_(localName(name), self.text_);
        });
    }

    static void characters(void* data, const char* text, int size)
    {
        run(data, [&](XmlParser& self) { self.text_.append(text, size_t(size)); });
    }

    const XlsxArchive::OnStart& onStart_;
    const XlsxArchive::OnEnd& onEnd_;
    std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> expat_{XML_ParserCreate(nullptr), XML_ParserFree};
    std::string text_;
    std::exception_ptr failure_;
};

using ZipFile = std::unique_ptr<zip_file_t, int (*)(zip_file_t*)>;

ZipFile openEntry(zip_t* archive, std::optional<quint64> entry)
{
    ZipFile file(entry ? zip_fopen_index(archive, *entry, 0) : nullptr, zip_fclose);
    if (!file)
        throw damagedFile();
    return file;
}

} // namespace

std::string_view XmlElement::operator[](const char* attribute) const
{
    for (const char** pair = attributes; *pair; pair += 2) {
        if (std::strcmp(pair[0], attribute) == 0)
            return pair[1];
    }
    return {};
}

QString XmlElement::text(const char* attribute) const
{
    for (const char** pair = attributes; *pair; pair += 2) {
        if (localName(pair[0]) == attribute)
            return QString::fromUtf8(pair[1]);
    }
    return {};
}

int XmlElement::integer(const char* attribute, int fallback) const
{
    const std::string_view digits = (*this)[attribute];
    std::from_chars(digits.begin(), digits.end(), fallback);
    return fallback;
}

XlsxArchive::XlsxArchive(QByteArray file)
    : file_(std::move(file))
    , zip_(nullptr, zip_discard)
{
    zip_source_t* source =
        zip_source_buffer_create(file_.constData(), zip_uint64_t(file_.size()), 0, nullptr);
    zip_.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (!zip_) {
        zip_source_free(source);
        throw damagedFile();
    }
}

XlsxArchive::XlsxArchive(QByteArray file, zip* archive)
    : file_(std::move(file))
    , zip_(archive, zip_discard)
{
    if (!zip_)
        throw damagedFile();
}

XlsxArchive XlsxArchive::inFile(const QString& path)
{
    // libzip takes names in UTF-8, on Windows too, where Qt's encodeName() would give the ANSI code page.
    return {{}, zip_open(path.toUtf8().constData(), ZIP_RDONLY, nullptr)};
}

QStringList XlsxArchive::parts() const
{
    QStringList names;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip_.get(), 0); ++i)
        names.append(partName(zip_get_name(zip_.get(), zip_uint64_t(i), 0)));
    return names;
}

QString XlsxArchive::partName(const char* entry)
{
    return QString::fromUtf8(entry).replace('\\', '/');
}

std::optional<quint64> XlsxArchive::entryOf(const QString& part) const
{
    if (const zip_int64_t entry = zip_name_locate(zip_.get(), qUtf8Printable(part), ZIP_FL_NOCASE);
        entry >= 0)
        return zip_uint64_t(entry);
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip_.get(), 0); ++i) {
        if (partName(zip_get_name(zip_.get(), zip_uint64_t(i), 0)).compare(part, Qt::CaseInsensitive) == 0)
            return zip_uint64_t(i);
    }
    return std::nullopt;
}

void XlsxArchive::inflate(const QString& part, const std::function<void(QByteArrayView)>& take) const
{
    const ZipFile stream = openEntry(zip_.get(), entryOf(part));
    QByteArray piece(kPieceSize, Qt::Uninitialized);
    qint64 total = 0;
    while (const zip_int64_t size = zip_fread(stream.get(), piece.data(), kPieceSize)) {
        if (size < 0)
            throw damagedFile();
        if ((total += size) > kLargestPart)
            throw Error("工作表太大！");
        take({piece.constData(), size});
    }
}

qint64 XlsxArchive::size(const QString& part) const
{
    zip_stat_t entryStat;
    const auto entry = entryOf(part);
    if (!entry || zip_stat_index(zip_.get(), *entry, 0, &entryStat) != 0
        || !(entryStat.valid & ZIP_STAT_SIZE))
        throw damagedFile();
    return qint64(entryStat.size);
}

QByteArray XlsxArchive::beginning(const QString& part, qsizetype size) const
{
    const ZipFile stream = openEntry(zip_.get(), entryOf(part));
    QByteArray bytes(size, Qt::Uninitialized);
    qsizetype filled = 0;
    while (filled < size) {
        const zip_int64_t read = zip_fread(stream.get(), bytes.data() + filled, zip_uint64_t(size - filled));
        if (read < 0)
            throw damagedFile();
        if (read == 0)
            break;
        filled += qsizetype(read);
    }
    return bytes.first(filled);
}

void XlsxArchive::parse(const QString& part, const OnStart& onStart, const OnEnd& onEnd) const
{
    XmlParser parser(onStart, onEnd);
    inflate(part, [&](QByteArrayView piece) { parser.feed(piece); });
    parser.feed({});
}

} // namespace kovra::sources
