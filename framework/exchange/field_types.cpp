/*
 * Answers questions about field-type codes from fixed tables: the name to show, the types a field
 * may be exported as, the column word for a CREATE statement, and the source types an import
 * takes. The functions keep only constant tables between calls, so they may be called in any
 * order. A code that a table lacks gets a fallback: an empty name or list, the word TEXT, or a
 * refused import.
 */
#include "framework/exchange/field_types.h"

#include "platform/data/text.h"

namespace kovra::pub::fieldtype {
namespace {

/// A table whose lines each hold for several codes.
template <typename Value>
using ByCodes = QList<std::pair<QList<int>, Value>>;

// The first line that holds the code wins, so a code belongs in one line of a table only.
template <typename Value>
Value lookUp(const ByCodes<Value>& table, int code, const Value& fallback = {})
{
    for (const auto& [codes, value] : table) {
        if (codes.contains(code))
            return value;
    }
    return fallback;
}

} // namespace

// The position in the list is the code, so entries without an enum constant, such as 19 and 20,
// must keep their places. Code 21 gives "有类型二进制"; a negative number or one above 37 gives an empty
// string.
QString name(int code)
{
    // clang-format off
    static const QStringList names{
        "未知类型", "字符串", "短整型", "整型", "双字节无符号整型",
        "逻辑", "浮点数", "货币", "十进制数", "日期",
        "时间", "日期时间", "固定数目字节", "变长字节", "自增整型",
        "二进制大对象(Blob)", "文字备注", "Bitmap", "格式化文字备注", "Paradox OLE",
        "dBASE OLE", "有类型二进制", "游标", "固定长度字符", "宽字符串",
        "大整型", "抽象类型", "数组", "参考类型", "数据集类型",
        "Oracle8二进制大对象(Blob)", "Oracle8文本大对象(Clob)", "可变类型", "接口参考", "IDispatch",
        "GUID", "dbExpress Timestamp", "大十进制数",
    };
    // clang-format on
    return names.value(code);
}

bool isString(int code)
{
    return code == String || code == FixedString || code == WideString;
}

QList<int> exportTypes(int code)
{
    // The first code of a list is its key, so no list may be empty. Float yields Float, Currency
    // and Decimal; TimeStamp heads no list and yields nothing.
    static const QList<QList<int>> lists{
        {String, FixedString, WideString},
        {SmallInt, Integer, Float, Currency, Decimal, LargeInt},
        {Integer, Float, Currency, Decimal, LargeInt},
        {Word, SmallInt, Integer, Float, Currency, Decimal, LargeInt},
        {Boolean},
        {Float, Currency, Decimal},
        {Currency, Decimal},
        {Decimal, Currency},
        {Date, DateTime},
        {Time, DateTime},
        {DateTime},
        {Bytes, VarBytes},
        {VarBytes, Bytes},
        {Blob, VarBytes, Bytes},
        {Memo},
        {Picture},
        {FormattedMemo},
        {TypedBytes},
        {FixedString, WideString},
        {WideString, FixedString},
        {LargeInt, Float, Currency, Decimal},
        {OracleBlob},
        {OracleClob},
        {LargeDecimal},
    };
    const auto list = std::ranges::find_if(lists, [&](const QList<int>& each) { return each[0] == code; });
    return list == lists.end() ? QList<int>() : *list;
}

QString accessWord(int code, int length)
{
    // Built anew on each call because the length goes into the words: 255 gives CHARACTER(255),
    // 256 gives MEMO.
    const ByCodes<QString> words{
        {{String, FixedString, WideString}, length > 255 ? "MEMO" : concat("CHARACTER(", length, ")")},
        {{SmallInt}, "SMALLINT"},
        {{Integer, Word}, "INTEGER"},
        {{Boolean}, "BIT"},
        {{Float}, "FLOAT"},
        {{Currency}, "MONEY"},
        {{Decimal, LargeInt}, "DECIMAL"},
        {{Date, Time, DateTime, TimeStamp}, "DATETIME"},
        {{Bytes, VarBytes, Blob, Memo, Picture, TypedBytes}, concat("IMAGE(", length, ")")},
        {{FormattedMemo, LargeDecimal}, concat("TEXT(", length, ")")},
    };
    // The codes of the enum come through the narrowing to eight bits unchanged. Those without a
    // line, such as AutoIncrement and Variant, become TEXT.
    return lookUp<QString>(words, qint8(code), "TEXT");
}

QString fileWord(int code, int length)
{
    // Text turns into a memo one character sooner than for Access: 254 gives character(254), 255
    // gives memo.
    const ByCodes<QString> words{
        {{String, FixedString, WideString}, length > 254 ? "memo" : concat("character(", length, ")")},
        {{SmallInt, Integer, Word, Decimal, LargeInt}, "number"},
        {{Boolean}, "Logical"},
        {{Float, Currency}, "float"},
        {{Date, Time, DateTime, TimeStamp}, "date"},
        {{Bytes, VarBytes, Blob, Picture, TypedBytes}, "binary"},
        {{Memo, FormattedMemo, LargeDecimal}, "memo"},
    };
    return lookUp<QString>(words, qint8(code), "TEXT");
}

bool accepts(int code, sources::DataType type)
{
    using Source = sources::DataType;
    using Types = QList<Source>;
    // These lists build on each other, so their order must stay and a type added to one reaches
    // the wider ones too. A Float field takes Integer and Double columns, but not Currency.
    static const Types small{Source::UnsignedTinyInt, Source::TinyInt, Source::SmallInt};
    static const Types whole = small + Types{Source::Integer, Source::Error};
    static const Types real = whole + Types{Source::Single, Source::Double};
    static const Types money = real + Types{Source::Currency};
    static const ByCodes<Types> fitting{
        {{SmallInt}, small},
        {{Integer}, whole},
        {{Word}, {Source::UnsignedTinyInt, Source::UnsignedSmallInt}},
        {{Boolean}, {Source::Boolean}},
        {{Float}, real},
        {{Currency}, money},
        {{Decimal},
         money + Types{Source::Numeric, Source::UnsignedBigInt, Source::VarNumeric, Source::Decimal}},
        {{Date, DateTime, TimeStamp}, {Source::Date, Source::Time}},
        {{Time}, {Source::Time}},
        {{Bytes}, {Source::VarBinary, Source::Binary}},
        {{VarBytes, Blob, Picture, TypedBytes, OracleBlob},
         {Source::VarBinary, Source::LongVarBinary, Source::Binary}},
        {{LargeInt}, whole + Types{Source::BigInt}},
        {{Variant}, {Source::Variant, Source::PropVariant}},
    };
    // Text fields bypass the table because they take a column of any type. For the others a code
    // without a line finds an empty list, which contains nothing.
    const bool takesAnything = isString(code) || code == Memo || code == FormattedMemo || code == OracleClob;
    return takesAnything || lookUp(fitting, code).contains(type);
}

} // namespace kovra::pub::fieldtype
