/*
 * Builds the SQL of each page as a stored base query plus a tail: first() uses the order alone,
 * next() puts a condition on the last key before it. Hand each page to took() before calling
 * next(), which reads the keys noted there.
 */
#include "modules/common/keyset_pages.h"

namespace kovra {

KeysetPages::KeysetPages(PageKey key, Qt::SortOrder order, std::optional<PageKey> tieBreaker, int size)
    : key_(std::move(key))
    , order_(order)
    , tieBreaker_(std::move(tieBreaker))
    , size_(size)
{}

pub::Sql KeysetPages::order() const
{
    const QString direction = order_ == Qt::DescendingOrder ? " desc" : "";
    QString text = " order by " + key_.column + direction;
    // Both columns run in the same direction, so next() can use one comparison sign for both.
    if (tieBreaker_)
        text += "," + tieBreaker_->column + direction;
    return text;
}

pub::Sql KeysetPages::first(const pub::Sql& base)
{
    base_ = base;
    return first();
}

pub::Sql KeysetPages::first()
{
    tail_ = order();
    return again();
}

pub::Sql KeysetPages::next()
{
    const QString beyond = order_ == Qt::DescendingOrder ? "<" : ">";
    if (tieBreaker_) {
        // Ascending after key 7 and tie 3, this finds key 7 with ties above 3, then keys above 7.
        tail_ = pub::Sql(concat(" and (", key_.column, beyond, "? or (", key_.column, "=? and ",
                                tieBreaker_->column, beyond, "?))"),
                         {lastKey_, lastKey_, lastTie_})
                + order();
    } else {
        tail_ = pub::Sql(concat(" and ", key_.column, beyond, "?"), {lastKey_}) + order();
    }
    return again();
}

bool KeysetPages::took(const RowSet& page)
{
    if (!page.isEmpty()) {
        const Row last = page[page.size() - 1];
        lastKey_ = last.text(key_.field);
        if (tieBreaker_)
            lastTie_ = last.text(tieBreaker_->field);
    }
    // A last page of exactly `size_` rows also gives true; the empty page after it leaves the
    // noted keys alone.
    return page.size() >= size_;
}

} // namespace kovra
