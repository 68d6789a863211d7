#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace kovra::pub {

/// Inflates a compressed reply. The window keeps painting meanwhile, but no other event is handled, so
/// nothing can start a request or close a form under it.
class TZlib
{
public:
    static constexpr int kAborted = -7;

    /// 0 on success, else kAborted or zlib's error code. `target` holds whatever was inflated.
    int InflateStream(QByteArrayView source, QByteArray& target);
    /// Stops the run after its current chunk.
    void SetAborted(bool aborted) { aborted_ = aborted; }

    std::function<void(int percent)> OnProgress;
    std::function<void(const QString& text, int code)> OnMessage;

private:
    int inflateAll(QByteArrayView source, QByteArray& target);

    bool aborted_ = false;
};

} // namespace kovra::pub
