/*
 * Builds a small form around one query: the constructor ties a grid to rows_, FormCreate fills
 * rows_ from the database, and OnCall shows the caller's command in a label.
 */
#include "tests/framework/probe/probe_form.h"

namespace kovra {

ProbeForm::ProbeForm()
{
    using namespace layout;
    Column{Line{command_, stretch, button("quit", "关闭", [this] { closeSoon(); })},
           grow(new Grid("grid", rows_))}
        .attachTo(this);
}

void ProbeForm::FormCreate()
{
    attempt("查询失败！", [this] {
        svr->execQuery(
            {"select yx_h 院校号,yx_mc 院校名称 from y_yx where yx_mc like ? order by yx_h", {"%学%"}},
            rows_);
    });
}

int ProbeForm::OnCall(const QString& command, void*)
{
    command_->setText(command);
    return 0;
}

} // namespace kovra
