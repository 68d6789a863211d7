/*
 * Sorts field types into groups and finds fields by name, ignoring case, in data shared as const.
 */
#include "platform/data/field.h"

#include "platform/data/error.h"

namespace kovra {

bool isWholeNumber(FieldType type)
{
    return type == FieldType::SmallInt || type == FieldType::Integer || type == FieldType::LargeInt;
}

bool isNumber(FieldType type)
{
    return isWholeNumber(type) || type == FieldType::Float;
}

bool isDate(FieldType type)
{
    return type == FieldType::Date || type == FieldType::DateTime;
}

Fields::Fields()
{
    // Default objects share one empty Data, so find() needs no null check on them.
    static const auto none = std::make_shared<const Data>();
    d_ = none;
}

Fields::Fields(QList<Field> fields)
{
    Data data{std::move(fields), {}};
    // Runs backwards so that the first of equal names wins: with "ID" at 0 and "id" at 2, the
    // later insert leaves 0.
    for (int i = int(data.list.size()) - 1; i >= 0; --i)
        data.byName.insert(data.list.at(i).name.toLower(), i);
    d_ = std::make_shared<const Data>(std::move(data));
}

Fields::Fields(std::initializer_list<Field> fields)
    : Fields(QList<Field>(fields))
{}

int Fields::find(const QString& name) const
{
    return d_->byName.value(name.toLower(), -1);
}

int Fields::indexOf(const QString& name) const
{
    const int index = find(name);
    if (index < 0)
        throw Error("找不到字段“" + name + "”！");
    return index;
}

int FieldRef::indexIn(const Fields& fields) const
{
    // An index in range is used without comparing the name; otherwise the name decides, and an
    // unknown one throws.
    return index_ >= 0 && index_ < fields.size() ? index_ : fields.indexOf(name_);
}

} // namespace kovra
