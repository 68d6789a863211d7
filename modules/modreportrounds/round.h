#pragma once

#include "platform/data/row.h"

/// The rounds in which an institution reports its own figures and those of each major.
namespace kovra::rounds {

/// Who is logged in.
struct Reporter
{
    QString institution; ///< yx_h
    QString institutionName;
    QString user; ///< yx_uid
    bool isTopUser = false;
    int workingYear = 0;
};

struct Round
{
    explicit Round(const Row& row)
        : key(row.text("sbsj_h"))
        , year(row.text("nf"))
        , title(row.text("title"))
    {}

    QString heading() const { return "上报项目：" + title; }

    QString key;  ///< sbsj_h
    QString year; ///< nf
    QString title;
};

/// The rounds form lists the open rounds, the dialog of past rounds the ended ones.
enum class Period { Open, Ended };

/// The bands of education levels, in the order of the level box.
enum class Band { Postgraduate, Undergraduate, College };
inline const QStringList kBandNames{"研究生", "本科生", "专科（高职）生"};

// The review states of a major's row. Any other value is "not yet reviewed".
inline constexpr int kPassed = 10;
inline constexpr int kFailed = 20;

} // namespace kovra::rounds
