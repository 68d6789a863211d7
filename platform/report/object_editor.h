#pragma once

#include "platform/report/design_canvas.h"
#include "platform/report/pagination.h"

class QDoubleSpinBox;

namespace kovra::report {

/// The designer's panel: shows and changes the object and the band that are selected on the canvas.
class ObjectEditor : public QWidget
{
public:
    /// `data` gives the names that can be put into a text.
    ObjectEditor(DesignCanvas& canvas, const Data& data);

private:
    // Each of these makes an editor of one property.
    QWidget* length(const QString& name, double (QRectF::*get)() const, void (QRectF::*set)(double),
                    double least);
    QWidget* textBox();
    QWidget* nameList(const Data& data);
    QWidget* fontList();
    QWidget* fontSize();
    QWidget* tick(const QString& name, const QString& text, bool Font::*flag);
    QWidget* frameTick();
    QWidget* alignment(const QString& name, Qt::AlignmentFlag Object::*member,
                       const QList<std::pair<QString, Qt::AlignmentFlag>>& choices);

    /// `show` fills the editor from an object; after `changed`, `store` writes it back.
    template <typename Editor, typename Signal>
    Editor* tie(Editor* editor, Signal changed, std::function<void(const Object&)> show,
                std::function<void(Object&)> store);
    void showSelection();

    DesignCanvas& canvas_;
    QList<std::function<void(const Object&)>> showers_;
    bool showing_ = false;
    QWidget* place_;
    QWidget* text_;
    QDoubleSpinBox* bandHeight_;
};

} // namespace kovra::report
