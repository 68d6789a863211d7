#include "framework/connection/inflater.h"

#include "platform/data/busy.h"

#include <QElapsedTimer>
#include <QScopeGuard>

#define ZLIB_CONST
#include <zlib.h>

namespace kovra::pub {
namespace {

constexpr qsizetype kChunk = 256 * 1024;
constexpr qsizetype kLargestReply = qsizetype(1) << 30;
constexpr qint64 kPaintEveryMs = 30;

} // namespace

int TZlib::InflateStream(QByteArrayView source, QByteArray& target)
{
    aborted_ = false;
    const int result = inflateAll(source, target);
    if (OnMessage)
        OnMessage(result == Z_OK ? "Success" : result == kAborted ? "User Abort" : "Zlib Error", result);
    return result;
}

int TZlib::inflateAll(QByteArrayView source, QByteArray& target)
{
    z_stream stream{};
    stream.next_in = reinterpret_cast<const Bytef*>(source.data());
    stream.avail_in = uInt(source.size());
    int result = inflateInit(&stream);
    const auto finish = qScopeGuard([&] { inflateEnd(&stream); });

    target.clear();
    QElapsedTimer sincePaint;
    sincePaint.start();
    while (result == Z_OK && !aborted_) {
        const qsizetype done = target.size();
        if (done > kLargestReply)
            return Z_MEM_ERROR;
        target.resize(done + kChunk);
        stream.next_out = reinterpret_cast<Bytef*>(target.data() + done);
        stream.avail_out = kChunk;
        result = inflate(&stream, Z_NO_FLUSH);
        target.resize(done + kChunk - stream.avail_out);

        if (OnProgress)
            OnProgress(source.isEmpty() ? 100 : int(qint64(stream.total_in) * 100 / source.size()));
        if (sincePaint.hasExpired(kPaintEveryMs)) {
            busyIndicator().stillBusy();
            sincePaint.restart();
        }
    }
    if (aborted_)
        return kAborted;
    return result == Z_STREAM_END ? Z_OK : result;
}

} // namespace kovra::pub
