/*
 * Builds a panel whose editors follow the canvas's selection and write back to it. `tie()` gives
 * an editor two functions: one shows a property of an object, the other stores it. A new selection
 * runs all the showing functions through `showSelection()`; a change by the user runs that
 * editor's storing function and redraws the canvas. `showing_` separates the two directions, so
 * that filling the editors is not taken for an edit.
 */
#include "platform/report/object_editor.h"

#include "platform/report/page_setup.h"
#include "platform/widgets/editors.h"
#include "platform/widgets/guard.h"
#include "platform/widgets/layout.h"

#include <QDoubleSpinBox>
#include <QFontDatabase>
#include <QScopedValueRollback>

namespace kovra::report {
namespace {

QComboBox* narrowList(const QString& name)
{
    auto* list = named<QComboBox>(name);
    // The width no longer follows the longest entry, so a long font or field name cannot widen the
    // panel.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return list;
}

} // namespace

template <typename Editor, typename Signal>
Editor* ObjectEditor::tie(Editor* editor, Signal changed, std::function<void(const Object&)> show,
                          std::function<void(Object&)> store)
{
    showers_.append(std::move(show));
    on(editor, changed, this, [this, store] {
        // Setting an editor's value from code can send the same signal as typing does. Without
        // `showing_`, showing an object would store into it editor by editor, with values that the
        // editors may have rounded or limited.
        if (showing_ || !canvas_.selected())
            return;
        // The object is asked for anew at each change, so no pointer to it outlives a change of
        // selection.
        store(*canvas_.selected());
        canvas_.refresh();
    });
    return editor;
}

ObjectEditor::ObjectEditor(DesignCanvas& canvas, const Data& data)
    : canvas_(canvas)
    , bandHeight_(millimetreEdit("bandHeight"))
{
    using namespace layout;
    // Position uses `moveLeft` and `moveTop`, which keep the size: an object at 10, 30 wide, moved
    // to 15 ends at 45, whereas `setLeft` would shrink it to 25. Positions may be negative, sizes
    // not.
    place_ = Group{
        "位置和大小",
        Form{
            {"左", length("x", &QRectF::x, &QRectF::moveLeft, -kLongest), "宽",
             length("width", &QRectF::width, &QRectF::setWidth, 0)},
            {"上", length("y", &QRectF::y, &QRectF::moveTop, -kLongest), "高",
             length("height", &QRectF::height, &QRectF::setHeight, 0)},
        }}.widget;
    text_ = Group{
        "文字",
        Form{
            {"内容", wide(textBox())},
            {"字段", wide(nameList(data))},
            {"字体", fontList(), "字号", fontSize()},
            {"水平",
             alignment("align", &Object::align,
                       {{"靠左", Qt::AlignLeft}, {"居中", Qt::AlignHCenter}, {"靠右", Qt::AlignRight}}),
             "垂直",
             alignment("verticalAlign", &Object::verticalAlign,
                       {{"靠上", Qt::AlignTop}, {"居中", Qt::AlignVCenter}, {"靠下", Qt::AlignBottom}})},
            {"", wide(Line{tick("bold", "加粗", &Font::bold), tick("underline", "下划线", &Font::underline),
                           frameTick(), stretch})},
        }}.widget;
    Column{
        place_,
        text_,
        Group{"所在栏", Form{{"栏高", bandHeight_}}},
        note("拖动对象可移动它，拖动右下角可改变大小。方向键每次移动0.5毫米，按住Shift键时为0.1毫米。"),
        stretch,
    }
        .fill(this);

    // A band is not an `Object`, so its height cannot go through `tie()` and repeats the same
    // guard here.
    on(bandHeight_, &QDoubleSpinBox::valueChanged, this, [this](double height) {
        if (showing_ || !canvas_.selectedBand())
            return;
        canvas_.selectedBand()->height = height;
        canvas_.refresh();
    });
    on(&canvas, &DesignCanvas::selectionChanged, this, [this] { showSelection(); });
    // Called once by hand, as no signal has yet come to fill the editors or disable them.
    showSelection();
}

QWidget* ObjectEditor::length(const QString& name, double (QRectF::*get)() const, void (QRectF::*set)(double),
                              double least)
{
    QDoubleSpinBox* edit = millimetreEdit(name, least);
    return tie(
        edit, &QDoubleSpinBox::valueChanged,
        [=](const Object& object) { edit->setValue((object.rect.*get)()); },
        [=](Object& object) { (object.rect.*set)(edit->value()); });
}

QWidget* ObjectEditor::textBox()
{
    auto* edit = new MemoEdit("text", 0, 4);
    return tie(
        edit, &MemoEdit::edited, [=](const Object& object) { edit->setValue(object.text); },
        [=](Object& object) { object.text = edit->toPlainText(); });
}

// Not tied to a property: picking a name only inserts it into the text. Variables come first under
// their own names, then fields with their dataset, so field `price` of dataset `items` is listed
// as `items.price` and inserted as `[items.price]`.
QWidget* ObjectEditor::nameList(const Data& data)
{
    QComboBox* list = narrowList("names");
    list->setPlaceholderText("选择要插入的字段");
    list->addItems(data.variables.keys());
    for (const auto& [dataset, rows] : data.datasets.asKeyValueRange()) {
        for (const Field& field : rows.fields())
            list->addItem(dataset + '.' + field.name);
    }
    on(list, &QComboBox::activated, this, [this, list] {
        // Looked up when a name is picked, by which time the layout has placed the box from
        // `textBox()` inside this panel.
        findChild<MemoEdit*>()->insertPlainText('[' + list->currentText() + ']');
        // Brings the placeholder back; this sends no `activated`, so nothing is inserted twice.
        list->setCurrentIndex(-1);
    });
    return list;
}

QWidget* ObjectEditor::fontList()
{
    QComboBox* list = narrowList("font");
    list->addItems(QFontDatabase::families());
    const auto show = [=](const Object& object) {
        // The list is not editable, so `setCurrentText` would ignore a family that it lacks and
        // leave the previous object's font showing.
        if (list->findText(object.font.family) < 0) // The template may come from a machine with other fonts.
            list->insertItem(0, object.font.family);
        list->setCurrentText(object.font.family);
    };
    return tie(list, &QComboBox::activated, show,
               [=](Object& object) { object.font.family = list->currentText(); });
}

QWidget* ObjectEditor::fontSize()
{
    auto* edit = named<QDoubleSpinBox>("size");
    // A size outside the range is shown as the nearest limit, but the object keeps its own until
    // the user changes the box.
    edit->setRange(1, 400);
    edit->setDecimals(1);
    edit->setSuffix(" 磅");
    return tie(
        edit, &QDoubleSpinBox::valueChanged,
        [=](const Object& object) { edit->setValue(object.font.points); },
        [=](Object& object) { object.font.points = edit->value(); });
}

QWidget* ObjectEditor::tick(const QString& name, const QString& text, bool Font::*flag)
{
    auto* box = named<QCheckBox>(name, text);
    return tie(
        box, &QCheckBox::toggled, [=](const Object& object) { box->setChecked(object.font.*flag); },
        [=](Object& object) { object.font.*flag = box->isChecked(); });
}

QWidget* ObjectEditor::frameTick()
{
    static constexpr auto kAllEdges = Qt::LeftEdge | Qt::TopEdge | Qt::RightEdge | Qt::BottomEdge;
    auto* box = named<QCheckBox>("frame", "边框");
    // Any edge at all shows as ticked. An object framed only at the bottom keeps that until the
    // box is toggled; unticking and ticking it again gives all four edges.
    return tie(
        box, &QCheckBox::toggled, [=](const Object& object) { box->setChecked(object.frame != Qt::Edges()); },
        [=](Object& object) { object.frame = box->isChecked() ? kAllEdges : Qt::Edges(); });
}

QWidget* ObjectEditor::alignment(const QString& name, Qt::AlignmentFlag Object::*member,
                                 const QList<std::pair<QString, Qt::AlignmentFlag>>& choices)
{
    QComboBox* list = narrowList(name);
    for (const auto& [text, flag] : choices)
        list->addItem(text, int(flag));
    return tie(
        list, &QComboBox::activated,
        [=](const Object& object) { list->setCurrentIndex(list->findData(int(object.*member))); },
        [=](Object& object) { object.*member = Qt::AlignmentFlag(list->currentData().toInt()); });
}

void ObjectEditor::showSelection()
{
    // The rollback resets `showing_` on every way out, also when a shower throws.
    const QScopedValueRollback showing(showing_, true);
    const Object* object = canvas_.selected();
    for (const auto& show : std::as_const(showers_))
        show(object ? *object : Object());
    place_->setEnabled(object);
    // Lines, boxes and pictures leave the text group disabled.
    text_->setEnabled(object
                      && (object->kind == Object::Kind::Text || object->kind == Object::Kind::Barcode));
    const Band* band = canvas_.selectedBand();
    bandHeight_->setValue(band ? band->height : 0);
    bandHeight_->setEnabled(band);
}

} // namespace kovra::report
