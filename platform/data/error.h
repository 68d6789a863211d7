#pragma once

#include <QString>

#include <stdexcept>

namespace kovra {

/// A failure whose message is fit to be shown to the user.
class Error : public std::runtime_error
{
public:
    explicit Error(const QString& message)
        : std::runtime_error(message.toStdString())
    {}

    QString message() const { return QString::fromUtf8(what()); }
};

/// What the user is told when memory ran out in the middle of a step, which then did nothing more.
inline constexpr char kOutOfMemory[] = "内存不足，操作未能完成！";

} // namespace kovra
