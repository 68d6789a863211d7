#pragma once

#include <QHash>
#include <QObject>

namespace kovra::pub {

/// What the client knows of its set-up and of the logged-in user, and objects that modules share.
/// Names are matched in any case.
class context
{
public:
    context() = default;
    /// Deletes the objects whose names begin with "_". All others belong to whoever added them.
    ~context();
    Q_DISABLE_COPY_MOVE(context)

    void setAttribute(const QString& name, const QString& value);
    /// Empty when there is none.
    QString getAttribute(const QString& name) const;
    /// An attribute that holds a key. Throws an Error when it is not a number.
    int getInteger(const QString& name) const;
    void removeAttribute(const QString& name);

    /// Throws when the name is taken.
    void addObject(const QString& name, QObject* object);
    QObject* getObject(const QString& name) const;
    /// The object passes back to the caller.
    void removeObject(const QString& name);

    /// Forgets every attribute and object, and deletes those that it owns, as at logout.
    void clear();

private:
    qsizetype indexOfObject(const QString& name) const;

    QHash<QString, QString> attributes_;
    QList<std::pair<QString, QObject*>> objects_;
};

} // namespace kovra::pub
