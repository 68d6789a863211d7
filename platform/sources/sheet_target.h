#pragma once

#include "platform/sources/providers.h"

#include <array>

namespace kovra::sources {

enum class CellFormat { General, Text, Whole, Date, Time, DateTime };
inline constexpr std::array kCellFormatCodes{"General",    "@",        "0",
                                             "yyyy-mm-dd", "hh:mm:ss", "yyyy-mm-dd hh:mm:ss"};

/// What writing the two workbook formats has in common: a new workbook of one sheet, with the names in
/// its first row. Cells take their kind from the values; a sheet has no declared types or lengths.
class SheetTarget : public Target
{
public:
    bool hasTable(const QString&) final { return false; }
    void createTable(const QString& table, const NewColumns& columns) final;
    void insert(const QVariantList& values) final;
    void finish() final;

protected:
    struct Limits
    {
        int rows;
        int columns;
    };
    explicit SheetTarget(Limits limits);

    virtual void beginSheet(const QString& name) = 0;
    // Cells come row by row, from left to right.
    virtual void writeText(int row, int column, const QString& text, CellFormat format) = 0;
    virtual void writeNumber(int row, int column, double number, CellFormat format) = 0;
    virtual void writeBoolean(int row, int column, bool truth) = 0;
    /// Puts the whole file in place of the old one. The columns' widths are in digits.
    virtual void endWorkbook(int rows, const QList<int>& widths) = 0;

private:
    void writeValue(int column, const QVariant& value);
    void writeWhole(int column, qint64 whole);
    void writeMoment(int column, QDate date, QTime time);
    void widen(int column, int width);

    Limits limits_;
    QStringList names_;
    QList<int> widths_;
    int row_ = 0;
};

} // namespace kovra::sources
