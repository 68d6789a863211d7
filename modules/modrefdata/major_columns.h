#pragma once

#include "platform/widgets/grid_model.h"

namespace kovra::refdata {

/// What every list of stored majors shows.
inline const Columns kMajorColumns{
    {"yxzy_mc", "专业名称"},
    {"xz", "学制"},
    {"zylb_mc", "专业类别"},
    {"bxcc_mc", "学历"},
    {"zygbmc", "对应国标专业"},
    {"xq_x", "校区"},
    {"x", "系"},
    {"zyjj", "专业简介"},
};

} // namespace kovra::refdata
