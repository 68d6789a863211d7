#include "modules/modreportrounds/figure_edits.h"

namespace kovra::rounds {

FigureEdits::FigureEdits(int count, int firstNumber, QWidget* afterLast)
{
    for (int i = 0; i < count; ++i) {
        auto* edit = new LineEdit(concat("AdvEdit", firstNumber + i));
        edit->setCleaner(
            [](QString text) { return text.removeIf([](QChar c) { return c < u'0' || c > u'9'; }); });
        edit->setValue("0");
        onEnter(edit, [=, this] { i + 1 < count ? focus(i + 1) : afterLast->setFocus(); });
        edits_.append(edit);
    }
}

QStringList FigureEdits::texts() const
{
    QStringList texts;
    for (const LineEdit* edit : edits_)
        texts.append(edit->text());
    return texts;
}

Figures FigureEdits::read() const
{
    Figures figures;
    try {
        for (const LineEdit* edit : edits_)
            figures.append(toFigure(edit->text()));
    } catch (const Error&) {
        focus(int(figures.size()));
        throw;
    }
    return figures;
}

void FigureEdits::show(const std::optional<Row>& row) const
{
    for (int i = 0; i < edits_.size(); ++i)
        edits_[i]->setValue(row ? row->text(figureField(i)) : "0");
}

void FigureEdits::focus(int index) const
{
    edits_[index]->setFocus();
    edits_[index]->selectAll();
}

bool FigureEdits::refuses(const std::optional<Refusal>& refusal) const
{
    if (!refusal)
        return false;
    showFailure(refusal->message);
    focus(refusal->figure);
    return true;
}

bool submit(const QString& action, const RequestFields& request)
{
    QString objection;
    if (!attempt("提交失败！", [&] { objection = svr->execServlet(action, request).text(); }))
        return false;
    if (objection.isEmpty())
        showInfo("提交成功！");
    else
        showFailure("提交失败！", objection);
    return objection.isEmpty();
}

} // namespace kovra::rounds
