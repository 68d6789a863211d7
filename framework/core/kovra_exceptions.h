#pragma once

#include "platform/data/error.h"

namespace kovra::pub {

/// How tools::showError() presents a message. The odd levels show nothing.
enum errLevel : quint8 { elInfo = 0, elInternal = 1, elWarning = 2, elError = 4, elFatal = 6 };

/// What the framework throws.
class KovraException : public Error
{
public:
    KovraException(const QString& message, errLevel level)
        : Error(message)
        , level_(level)
    {}

    errLevel level() const { return level_; }

private:
    errLevel level_;
};

} // namespace kovra::pub
