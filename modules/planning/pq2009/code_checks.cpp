#include "modules/planning/pq2009/code_checks.h"

#include "platform/data/text.h"

namespace kovra::planning {
namespace {

bool hasForm(const QString& text, const QString& pattern)
{
    return QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch();
}

bool isAllZeros(const QString& code)
{
    return code.count('0') == code.size();
}

} // namespace

bool IsValidOrgCode(const QString& code)
{
    if (!hasForm(code, "[0-9A-Z]{9}") || isAllZeros(code))
        return false;
    constexpr int kWeights[]{3, 7, 9, 10, 5, 8, 4, 2};
    int sum = 0;
    for (int i = 0; i < 8; ++i)
        sum += code.sliced(i, 1).toInt(nullptr, 36) * kWeights[i];
    return code.back() == QLatin1Char("0X987654321"[sum % 11]);
}

bool IsValidRegNo(const QString& number)
{
    if (!hasForm(number, "[0-9]{15}") || isAllZeros(number))
        return false;
    int product = 10;
    for (const QChar digit : number.first(14)) {
        const int sum = (product + digit.digitValue()) % 10;
        product = 2 * (sum == 0 ? 10 : sum) % 11;
    }
    return (product + number.back().digitValue()) % 10 == 1;
}

bool IsValidCreditCode(const QString& code)
{
    const QString alphabet = "0123456789ABCDEFGHJKLMNPQRTUWXY";
    if (!hasForm(code, concat("[", alphabet, alphabet.toLower(), "]{18}")) || isAllZeros(code))
        return false;
    qsizetype sum = 0;
    int weight = 1;
    for (const QChar character : code.first(17).toUpper()) {
        sum += alphabet.indexOf(character) * weight;
        weight = weight * 3 % 31;
    }
    return code.back() == alphabet[(31 - sum % 31) % 31];
}

bool IsValidEmail(const QString& address)
{
    return address.size() >= 5 && hasForm(address, R"([A-Za-z][-\w.]*@[-\w]+\.[-\w.]*)");
}

} // namespace kovra::planning
