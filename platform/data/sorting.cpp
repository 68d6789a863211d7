#include "platform/data/sorting.h"

#include "platform/data/gbk.h"

#include <QCollator>

#include <algorithm>
#include <limits>
#include <string>

namespace kovra {
namespace {

template <typename Key>
using Keys = std::vector<std::pair<Key, int>>;

template <typename Key, typename KeyOf>
Keys<Key> keysOf(const RowSet& rows, KeyOf keyOf)
{
    Keys<Key> keys;
    keys.reserve(size_t(rows.size()));
    for (const Row& row : rows)
        keys.emplace_back(keyOf(row), int(keys.size()));
    return keys;
}

template <typename Key>
std::vector<int> orderOf(Keys<Key> keys, Qt::SortOrder order)
{
    std::ranges::stable_sort(keys, [order](const auto& a, const auto& b) {
        return order == Qt::AscendingOrder ? a.first < b.first : b.first < a.first;
    });
    std::vector<int> positions(keys.size());
    std::ranges::transform(keys, positions.begin(), [](const auto& key) { return key.second; });
    return positions;
}

/// Replaces each character by its rank. Collating the few thousand distinct characters once costs
/// far less than collating every pair of texts.
void rankCharacters(Keys<std::u16string>& keys)
{
    std::vector<char16_t> rankOf(std::numeric_limits<char16_t>::max() + 1);
    std::vector<QChar> characters;
    for (const auto& key : keys) {
        for (const char16_t unit : key.first) {
            if (!std::exchange(rankOf[unit], 1))
                characters.emplace_back(unit);
        }
    }

    const QCollator pinyin(QLocale(QLocale::Chinese, QLocale::China));
    std::ranges::sort(characters, [&](const QChar& a, const QChar& b) {
        if (a.unicode() < 0x80 || b.unicode() < 0x80)
            return a < b;
        return pinyin.compare(&a, 1, &b, 1) < 0;
    });
    // Ranks count from 1, so that 0 can stand for the end of a text.
    for (size_t rank = 0; rank < characters.size(); ++rank)
        rankOf[characters[rank].unicode()] = char16_t(std::min<size_t>(rank + 1, 0xFFFF));

    for (auto& key : keys) {
        for (char16_t& unit : key.first)
            unit = rankOf[unit];
    }
}

/// The text of a cell, case-folded, as sort keys want it. GBK bytes of two-byte characters are looked up
/// in `decoded` (filled on first sight) instead of going through a decoder for every cell.
class TextKeys
{
public:
    explicit TextKeys(int index)
        : index_(index)
        , decoded_(1 << 16)
    {}

    std::u16string operator()(const Row& row)
    {
        const auto bytes = row.loadedBytes(index_);
        if (!bytes)
            return folded(row.text(index_));
        std::u16string key;
        key.reserve(size_t(bytes->size()));
        for (qsizetype i = 0; i < bytes->size(); ++i) {
            const uchar lead = uchar(bytes->at(i));
            if (lead < 0x80) {
                key += char16_t(lead >= 'A' && lead <= 'Z' ? lead + ('a' - 'A') : lead);
                continue;
            }
            if (i + 1 == bytes->size() || lead == 0x80 || lead == 0xFF)
                return folded(row.text(index_)); // Not a plain two-byte character: the decoder decides.
            const quint16 code = quint16(lead << 8 | uchar(bytes->at(++i)));
            if (!decoded_[code]) {
                const QString character = gbk::decode(bytes->sliced(i - 1, 2));
                decoded_[code] = character.size() == 1 ? character[0].toCaseFolded().unicode() : kNotOne;
            }
            if (decoded_[code] == kNotOne)
                return folded(row.text(index_));
            key += decoded_[code];
        }
        return key;
    }

private:
    static constexpr char16_t kNotOne = 0xFFFF;

    static std::u16string folded(const QString& text) { return text.toCaseFolded().toStdU16String(); }

    int index_;
    std::vector<char16_t> decoded_;
};

/// The order of ranked texts. Most names are short, so the sort compares the first four ranks packed into
/// one number, and the whole texts only when those are equal.
std::vector<int> textOrder(const Keys<std::u16string>& keys, Qt::SortOrder order)
{
    std::vector<std::pair<quint64, int>> heads;
    heads.reserve(keys.size());
    for (const auto& [text, position] : keys) {
        quint64 head = 0;
        for (size_t i = 0; i < 4; ++i)
            head = head << 16 | (i < text.size() ? text[i] : 0);
        heads.emplace_back(head, position);
    }
    const auto less = [&](const std::pair<quint64, int>& a, const std::pair<quint64, int>& b) {
        if (a.first != b.first)
            return a.first < b.first;
        // Equal heads with a fourth rank: the texts may differ after it.
        return (a.first & 0xFFFF) != 0 && keys[size_t(a.second)].first < keys[size_t(b.second)].first;
    };
    if (order == Qt::AscendingOrder)
        std::ranges::stable_sort(heads, less);
    else
        std::ranges::stable_sort(heads, [&](const auto& a, const auto& b) { return less(b, a); });
    std::vector<int> positions(heads.size());
    std::ranges::transform(heads, positions.begin(), [](const auto& head) { return head.second; });
    return positions;
}

template <typename Number>
std::vector<int> numberOrder(const RowSet& rows, int index, Number (Row::*read)(const FieldRef&) const,
                             Qt::SortOrder order)
{
    const auto keyOf = [&](const Row& row) {
        return row.isNull(index) ? std::nullopt : std::optional((row.*read)(index));
    };
    return orderOf(keysOf<std::optional<Number>>(rows, keyOf), order);
}

} // namespace

std::vector<int> sortedOrder(const RowSet& rows, const FieldRef& field, Qt::SortOrder order)
{
    const int index = field.indexIn(rows.fields());
    const FieldType type = rows.fields()[index].type;
    if (isWholeNumber(type))
        return numberOrder(rows, index, &Row::largeInteger, order);
    if (isNumber(type))
        return numberOrder(rows, index, &Row::number, order);

    const bool isText = type == FieldType::String || type == FieldType::Memo;
    auto keys = isText ? keysOf<std::u16string>(rows, TextKeys(index))
                       : keysOf<std::u16string>(rows, [index](const Row& row) {
                             return row.text(index).toCaseFolded().toStdU16String();
                         });
    rankCharacters(keys);
    return textOrder(keys, order);
}

} // namespace kovra
