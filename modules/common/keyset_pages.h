#pragma once

#include "framework/connection/request.h"
#include "platform/data/row_set.h"

// Long lists read a page at a time: each page continues after the last key that the one before showed,
// so that no row is counted or skipped however the list changes meanwhile.
namespace kovra {

/// A column that orders the pages: as the query names it, and as its rows do.
struct PageKey
{
    QString column; ///< "x.xshy_h"
    QString field;  ///< "xshy_h"
};

/// The pages of one base query, in the order of a key and, among rows of the same key, of a second one.
/// The base query ends with its conditions, so that the pages add theirs with " and ".
class KeysetPages
{
public:
    explicit KeysetPages(PageKey key, Qt::SortOrder order, std::optional<PageKey> tieBreaker = {},
                         int size = 50);

    int size() const { return size_; }
    /// A search has been made, so that again() has something to repeat.
    bool started() const { return !base_.isEmpty(); }

    /// The first page of a new search.
    pub::Sql first(const pub::Sql& base);
    /// The first page of the search in force.
    pub::Sql first();
    /// The page after the last one that took().
    pub::Sql next();
    /// The page last asked for, once more.
    pub::Sql again() const { return base_ + tail_; }

    /// Notes where the page that came ends. True when it is full, so that a next page may follow.
    bool took(const RowSet& page);

private:
    pub::Sql order() const;

    PageKey key_;
    Qt::SortOrder order_;
    std::optional<PageKey> tieBreaker_;
    int size_;
    pub::Sql base_;
    pub::Sql tail_;
    QString lastKey_;
    QString lastTie_;
};

} // namespace kovra
