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

/// A refusal that needs no further word: it has been explained already, or is silent by design.
/// Handlers end quietly on it.
class Abort : public std::exception
{
public:
    const char* what() const noexcept override { return "abort"; }
};

} // namespace kovra
