#pragma once

#include "tests/support/client_test.h"

namespace kovra::test {

class UsersTest : public ClientTest
{
protected:
    /// Through the real login dialog, with any password.
    void logInWith(const QString& login, const QString& password);
    /// The captions of the menu's entries that open a screen.
    QStringList menuEntries() const;
    /// Posts an action by hand, as whoever is logged in.
    int post(const QString& action, const pub::RequestFields& fields);
};

} // namespace kovra::test
