#pragma once

#include <QList>
#include <QString>

namespace kovra::standin {

/// Texts to write into a statement, each at a place of it, all at once: the places are those of the
/// statement as it is.
class Insertions
{
public:
    /// `text` at `at`, after what is already inserted there, and before the texts that enclose() closes
    /// there.
    void add(qsizetype at, const QString& text);
    /// `before` and `after` around the text from `start` to `end`. Where several meet at one place, the
    /// closing texts come first, the inner before the outer, then the opening ones, the outer before the
    /// inner.
    void enclose(qsizetype start, qsizetype end, const QString& before, const QString& after);

    bool isEmpty() const { return insertions_.isEmpty(); }
    /// `sql` with the texts written into it.
    QString into(const QString& sql) const;

private:
    struct Insertion
    {
        qsizetype at;
        bool opens;
        qsizetype order;
        QString text;
    };
    QList<Insertion> insertions_;
};

} // namespace kovra::standin
