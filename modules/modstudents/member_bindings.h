#pragma once

#include "modules/common/list_screen.h"

namespace kovra::students {

/// Binds the list's archives to student member accounts, undoes bindings and tells whose they are.
/// Each command works on the list's rows and changes only their binding state.
class MemberBindings
{
public:
    explicit MemberBindings(ListRows& list)
        : list_(list)
    {}

    void bind();
    void cancel();
    void cancelTicked();
    void showMemberLogin();

private:
    /// The code of "xszl/bindcancel" for the archive, or the failure's text.
    std::variant<int, QString> unbind(const Row& student);

    ListRows& list_;
    MemTable logins_{"kbmMemTable6"};
};

/// Whether the list row's binding state, which may carry trailing blanks, reads "已绑定".
bool isBound(const Row& student);

} // namespace kovra::students
