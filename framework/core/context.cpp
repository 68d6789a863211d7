/*
 * Keeps named text attributes and named object pointers for the client. Attributes are stored
 * under the upper-cased name, so reads, writes and removals must convert the name in the same way.
 * Objects stay in a list in the order they were added, and look-ups, additions and removals share
 * one linear search that ignores case.
 */
#include "framework/core/context.h"

#include "framework/core/kovra_exceptions.h"
#include "platform/data/numbers.h"
#include "platform/data/text.h"

namespace kovra::pub {

context::~context()
{
    for (const auto& [name, object] : std::as_const(objects_)) {
        if (name.startsWith('_'))
            delete object;
    }
}

void context::setAttribute(const QString& name, const QString& value)
{
    attributes_.insert(name.toUpper(), value);
}

QString context::getAttribute(const QString& name) const
{
    return attributes_.value(name.toUpper());
}

int context::getInteger(const QString& name) const
{
    // A missing attribute reads as empty text and throws like any other blank. A number beyond an
    // int throws too: "2147483648" is refused, not wrapped.
    const QString text = getAttribute(name);
    const std::optional<qint64> value = isBlank(text) ? std::nullopt : wholeNumber(text.toLatin1());
    if (!value || !std::in_range<int>(*value))
        throw Error(unreadableNumber(name + "的值", text));
    return int(*value);
}

void context::removeAttribute(const QString& name)
{
    attributes_.remove(name.toUpper());
}

void context::addObject(const QString& name, QObject* object)
{
    if (indexOfObject(name) >= 0)
        throw KovraException("已经存在同名对象！", elInternal);
    objects_.append({name, object});
}

QObject* context::getObject(const QString& name) const
{
    // An unknown name gives the index -1, for which value() returns a pair with a null pointer.
    return objects_.value(indexOfObject(name)).second;
}

void context::removeObject(const QString& name)
{
    if (const qsizetype index = indexOfObject(name); index >= 0)
        objects_.removeAt(index);
}

void context::clear()
{
    attributes_.clear();
    objects_.clear();
}

qsizetype context::indexOfObject(const QString& name) const
{
    for (qsizetype i = 0; i < objects_.size(); ++i) {
        if (objects_[i].first.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace kovra::pub
