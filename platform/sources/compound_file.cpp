/*
 * Takes one named stream out of a compound file, the container of .xls workbooks, and builds such
 * a file around a single stream. Reading goes from the header to the allocation table, then to the
 * directory, then along the stream's chain of sectors; offsets and sizes that don't fit the file
 * end in damagedFile(). Writing works out the whole layout before it appends a byte, since the
 * header names sectors that come after it.
 */
#include "platform/sources/compound_file.h"

#include "platform/sources/bytes.h"

#include <QSet>

namespace kovra::sources {
namespace {

constexpr QByteArrayView kSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
constexpr quint32 kIndexSector = 0xFFFFFFFC;
constexpr quint32 kTableSector = 0xFFFFFFFD;
constexpr quint32 kEndOfChain = 0xFFFFFFFE;
constexpr quint32 kNone = 0xFFFFFFFF;
constexpr qint64 kHeaderIndexEntries = 109;
constexpr qint64 kEntrySize = 128;
constexpr qint64 kMiniSectorSize = 64;
constexpr qint64 kSmallestFullStream = 4096; // Shorter streams lie in mini sectors.
enum EntryKind { StreamEntry = 2, RootEntry = 5 };

/// Sectors, and the allocation table that gives each one's successor.
struct Sectors
{
    QByteArrayView area;
    qint64 size;
    QByteArray table;

    /// The last one of a file may be short.
    QByteArrayView operator[](quint32 number) const
    {
        const qint64 offset = number * size;
        // For a sector past the end the size turns negative, which slice() refuses.
        return slice(area, offset, std::min(size, area.size() - offset));
    }

    QByteArray chain(quint32 number) const
    {
        QByteArray bytes;
        // A chain can't have more links than there are sectors; the extra one allows for a short
        // last sector.
        for (qint64 room = area.size() / size + 1; number != kEndOfChain; --room) {
            if (room == 0) // It runs in a circle.
                throw damagedFile();
            bytes.append((*this)[number]);
            number = numberAt<quint32>(table, qint64(number) * 4);
        }
        return bytes;
    }

    QByteArray stream(QByteArrayView entry) const
    {
        // Chains come in whole sectors, so the entry's size cuts off the rest. A chain shorter
        // than that size is damage.
        return slice(chain(numberAt<quint32>(entry, 116)), 0, numberAt<quint32>(entry, 120)).toByteArray();
    }
};

Sectors readSectors(QByteArrayView file)
{
    const int shift = numberAt<quint16>(file, 30);
    if (shift != 9 && shift != 12)
        throw damagedFile();
    const qint64 size = 1 << shift;
    // Sector 0 follows the header, which takes up a full sector of 512 or 4096 bytes.
    Sectors sectors{slice(file, size, file.size() - size), size, {}};

    const qint64 tableSectors = numberAt<quint32>(file, 44);
    if (tableSectors > file.size() / size)
        throw damagedFile();
    QByteArray index = slice(file, 76, kHeaderIndexEntries * 4).toByteArray();
    // Index sectors carry on where the header's 109 numbers end, and the last four bytes of each
    // name the next. The limit on `tableSectors` ends this loop even if they form a circle.
    for (auto next = numberAt<quint32>(file, 68); index.size() < tableSectors * 4;) {
        index.append(slice(sectors[next], 0, size - 4));
        next = numberAt<quint32>(sectors[next], size - 4);
    }
    for (qint64 i = 0; i < tableSectors; ++i)
        sectors.table.append(sectors[numberAt<quint32>(index, i * 4)]);
    return sectors;
}

/// Looks among the root's children only: an embedded object may hold a stream of the same name.
std::optional<QByteArrayView> findEntry(QByteArrayView directory, const QString& name)
{
    // The closing zero keeps a longer name with the same beginning from matching.
    const QByteArray wanted = Bytes().utf16(name).u16(0).toLower();
    // With kNone in it from the start, this skips missing siblings as well as circles.
    QSet<quint32> seen{kNone};
    for (QList<quint32> waiting{numberAt<quint32>(directory, 76)}; !waiting.isEmpty();) {
        const quint32 number = waiting.takeLast();
        if (seen.contains(number))
            continue;
        seen.insert(number);
        const QByteArrayView entry = slice(directory, number * kEntrySize, kEntrySize);
        if (entry[66] == StreamEntry && entry.toByteArray().toLower().startsWith(wanted))
            return entry;
        waiting << numberAt<quint32>(entry, 68) << numberAt<quint32>(entry, 72);
    }
    return std::nullopt;
}

QByteArray directoryEntry(const QString& name, int kind, quint32 child, quint32 start, qint64 size)
{
    // The entry comes to 128 bytes only if the name has at most 31 UTF-16 units, since its closing
    // zero must fit into the first 64 bytes.
    Bytes entry;
    entry.utf16(name).u16(0).padTo(64).u16(name.isEmpty() ? 0 : 2 * name.size() + 2).u8(kind).u8(kind != 0);
    return entry.u32(kNone).u32(kNone).u32(child).raw(QByteArray(36, '\0')).u32(start).u32(size).u32(0);
}

} // namespace

bool isCompoundFile(QByteArrayView file)
{
    return file.startsWith(kSignature);
}

std::optional<QByteArray> readStream(QByteArrayView file, const QString& name)
{
    const Sectors sectors = readSectors(file);
    const QByteArray directory = sectors.chain(numberAt<quint32>(file, 48));
    const auto entry = findEntry(directory, name);
    if (!entry)
        return std::nullopt;
    if (numberAt<quint32>(*entry, 120) >= kSmallestFullStream)
        return sectors.stream(*entry);
    // The root entry comes first in the directory, so `directory` serves as an entry here. Its
    // stream is the area that holds the mini sectors, which have a table of their own.
    const QByteArray miniArea = sectors.stream(directory);
    return Sectors{miniArea, kMiniSectorSize, sectors.chain(numberAt<quint32>(file, 60))}.stream(*entry);
}

QByteArray makeCompoundFile(const QString& name, QByteArrayView stream)
{
    // In this order: the stream, the directory, the allocation table, the rest of the table's index.
    constexpr qint64 sectorSize = 512;
    constexpr qint64 perSector = sectorSize / 4;
    // 5000 bytes become 8192, and an empty stream 4096, so it never belongs in mini sectors. The
    // directory records this padded size, which makes the zeros part of the stream.
    const qint64 streamSize = (stream.size() / kSmallestFullStream + 1) * kSmallestFullStream;
    const qint64 directoryAt = streamSize / sectorSize;
    const qint64 tableAt = directoryAt + 1;
    qint64 tableSectors = 0;
    qint64 indexSectors = 0;
    // The table lists its own sectors and the index's too, so it grows until it covers them. A
    // padded stream of 8192 bytes puts 17 sectors before it, and one table sector of 128 numbers
    // is enough. The 110th would need an index sector.
    while (tableSectors * perSector < tableAt + tableSectors + indexSectors) {
        if (++tableSectors > kHeaderIndexEntries + indexSectors * (perSector - 1))
            ++indexSectors;
    }
    const qint64 indexAt = tableAt + tableSectors;

    Bytes file;
    qint64 indexed = 0;
    // `indexed` runs on from the header into the index sectors, and places beyond the last table
    // sector get kNone.
    const auto addIndexEntries = [&](qint64 count) {
        for (; count > 0; --count, ++indexed)
            file.u32(indexed < tableSectors ? tableAt + indexed : kNone);
    };
    file.raw(kSignature).padTo(24).u16(0x3E).u16(3).u16(0xFFFE).u16(9).u16(6).padTo(44);
    file.u32(tableSectors).u32(directoryAt).u32(0).u32(kSmallestFullStream).u32(kEndOfChain).u32(0);
    file.u32(indexSectors > 0 ? indexAt : kEndOfChain).u32(indexSectors);
    addIndexEntries(kHeaderIndexEntries);

    file.raw(stream).append(streamSize - stream.size(), '\0');
    file.raw(directoryEntry("Root Entry", RootEntry, 1, kEndOfChain, 0));
    file.raw(directoryEntry(name, StreamEntry, kNone, 0, streamSize));
    file.raw(directoryEntry({}, 0, kNone, 0, 0).repeated(2));

    // Each stream sector points to the next. The stream's last sector and the directory's only one
    // end their chains.
    for (qint64 sector = 0; sector < indexAt + indexSectors; ++sector) {
        if (sector < tableAt)
            file.u32(sector + 1 < directoryAt ? sector + 1 : kEndOfChain);
        else
            file.u32(sector < indexAt ? kTableSector : kIndexSector);
    }
    // Four bytes of 0xFF read as kNone, which marks the unused rest of the table as free.
    file.padTo(sectorSize, '\xFF');
    for (qint64 i = 1; i <= indexSectors; ++i) {
        addIndexEntries(perSector - 1);
        file.u32(i < indexSectors ? indexAt + i : kEndOfChain);
    }
    return file;
}

} // namespace kovra::sources
