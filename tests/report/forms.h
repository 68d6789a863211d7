#pragma once

#include "platform/data/row_set.h"

#include <QByteArray>

/// Printed forms of the kinds that the later packages print, written as their templates will be.
namespace kovra::test::forms {

/// Confidential mail: twenty framed rows a sheet, numbered on each, with the sheet's count below.
inline const QByteArray kHandOverList = R"(<fendrel-report version="1" dataset="students">
  <page margin="10">
    <page-header height="34">
      <text width="190" height="10" size="16" bold="true" align="centre">机要文件交寄单</text>
      <text y="10" width="120" height="6">寄件单位    [yx_mc]</text>
      <text x="130" y="10" width="60" height="6" align="right">第   号第[#page]页</text>
      <row y="18" height="16" width="19" frame="all" align="centre">
        <text width="10">格数</text><text width="30">毕业院校</text><text>姓名</text><text width="10">性别</text>
        <text width="16">毕业时间（年）</text><text width="40">条形码</text><text width="45">收件单位名称</text>
        <text width="20">备 注</text>
      </row>
    </page-header>
    <data height="10" rows-per-sheet="20" pad="true" zebra="#f2f2f2">
      <row height="10" width="19" frame="all" align="centre">
        <text width="10">[#sheet-row]</text><text width="30">[yx_mc]</text><text>[xm]</text><text width="10">[xbmc]</text>
        <text width="16">[yxzy_nf1]</text><barcode width="40" size="7">[bdz_h]</barcode>
        <text width="45" size="8">岚海省高校毕业生就业指导中心</text><text width="20"/>
      </row>
    </data>
    <page-footer height="32">
      <row height="22" frame="all" valign="top">
        <text width="40">本页合计 [#sheet-count] 件</text><text width="60">本号单共计 [#pages] 页 [cnt] 件</text>
        <text width="30">文件资费￥</text><text width="30">接收人（章）</text><text width="30">接收日戳</text>
      </row>
      <circle x="167" y="4" width="16" height="16" line-style="dotted"/>
      <text y="24" width="190" height="6">登记人：林岚    送件人：</text>
    </page-footer>
  </page>
</fendrel-report>)";

/// Three envelopes a sheet, with a Code 39 barcode of the certificate number.
inline const QByteArray kEnvelopes = R"(<fendrel-report version="1" dataset="students">
  <page margin="10">
    <data height="88">
      <text width="80" height="8">邮政编码  [daqxyzbm]</text>
      <text x="110" y="0" width="80" height="8" align="right">档案号  [bh]号</text>
      <text y="12" width="115" height="8" valign="top" grow="true">[daqxyjdz]</text>
      <barcode x="120" y="10" width="70" height="18">[bdz_h]</barcode>
      <text y="32" width="190" height="14" size="20" align="centre">[daqx]负责人（收）</text>
      <text y="56" width="90" height="6">[yxzy_mc]</text>
      <text y="63" width="90" height="6">[xm] 档案材料</text>
      <text x="100" y="56" width="90" height="6" align="right">[yx_mc][bm]</text>
      <text x="100" y="63" width="90" height="6" align="right">[lxdz]  [yzbm]</text>
      <line y="86" width="190" line-style="dashed"/>
    </data>
  </page>
</fendrel-report>)";

/// Four copies of the form of each applicant, with a GS1-128 barcode and the choice ticked.
inline const QByteArray kOptOutForm = R"(<fendrel-report version="1" dataset="print" repeat="true" copies="4">
  <page>
    <barcode x="120" width="70" height="16" symbology="gs1-128">[BDZ_H]</barcode>
    <text y="20" width="190" height="10" size="15" bold="true" align="centre">岚海省普通高校毕业生出国（出境）不参加就业申请表</text>
    <text y="34" width="190" height="8">姓名：[XM]</text>
    <column y="46" height="8" width="20">
      <text when="CG_ZL=20">（ √ ）</text><text when="CG_ZL=30">（ √ ）</text><text when="CG_ZL=40">（ √ ）</text>
    </column>
    <column y="46" height="8" width="20">
      <text when="CG_ZL!=20">（    ）</text><text when="CG_ZL!=30">（    ）</text><text when="CG_ZL!=40">（    ）</text>
    </column>
    <column x="20" y="46" height="8" width="70">
      <text>出国（出境）升学</text><text>移民，移往国家或地区名称：</text><text>其他：</text>
    </column>
    <column x="90" y="46" height="8" width="100">
      <text when="CG_ZL=20">[CG_DWMC]</text><text when="CG_ZL=30">[CG_DWMC]</text><text when="CG_ZL=40">[CG_DWMC]</text>
    </column>
  </page>
</fendrel-report>)";

/// Ten rows a sheet across the paper, and a signature block with a heading that reads downwards.
inline const QByteArray kRedispatchList = R"(<fendrel-report version="1" dataset="list">
  <page width="297" height="210" margin="10">
    <page-header height="22">
      <text width="277" height="12" size="16" bold="true" align="centre">高校毕业生就业调整改派申请表</text>
      <row y="12" height="10" width="27.7" frame="all" align="centre">
        <text>序号</text><text>姓名</text><text>专业</text><text>学历</text><text>生源地</text>
        <text>入学年月</text><text>毕业年月</text><text>原派遣单位</text><text>拟派遣单位</text><text>备注</text>
      </row>
    </page-header>
    <data height="10" rows-per-sheet="10" pad="true">
      <row height="10" width="27.7" frame="all" align="centre">
        <text>[#sheet-row]</text><text>[xm]</text><text>[yxzy_mc]</text><text>[bxcc_mc]</text><text>[syd]</text>
        <text>[nf]</text><text>[yxzy_nf1]</text><text>[ydw]</text><text>[dw]</text><text/>
      </row>
    </data>
    <page-footer height="40">
      <text width="10" height="40" frame="all" vertical="true">审核意见</text>
      <text x="10" y="0" width="130" height="10" frame="all" align="centre">岚海省高校毕业生就业指导中心</text>
      <row x="10" y="10" height="30" frame="all" valign="top">
        <text width="40">审批人：</text><text width="40">审核人：</text><text width="50">经办人：</text>
      </row>
      <text x="140" y="0" width="137" height="10" frame="all" align="centre">学校就业工作部门（公章）</text>
      <row x="140" y="10" height="30" frame="all" valign="top"><text width="70">审核人：</text><text width="67">经办人：</text></row>
    </page-footer>
  </page>
</fendrel-report>)";

/// An agreement printed into the blanks of a pre-printed form: Letter, no margins.
inline const QByteArray kAgreement = R"(<fendrel-report version="1" dataset="agreements" repeat="true">
  <page width="215.9" height="279.4" margin="0">
    <text x="47" y="98" width="40" height="5" spacing="0.26">[XM]</text>
    <text x="179.76" y="98" width="30" height="5" spacing="0.26">[YXZY_NF1]     7</text>
    <text x="47" y="105" width="87" height="5" spacing="0.26">[YX_MC]</text>
    <text x="47" y="119" width="136.02" height="5" font="Arial" size="11.25" spacing="4.23">[SFZ_H]</text>
  </page>
</fendrel-report>)";

/// Majors two to a row, the rest of the sheet filled with empty rows above the signatures.
inline const QByteArray kTwoUpList = R"(<fendrel-report version="1" dataset="majors">
  <page margin="10">
    <page-header height="10">
      <row height="10" frame="all" align="centre" fill="#87ceeb">
        <text width="49">专业名称</text><text width="25">学历</text><text width="21">人数</text>
        <text width="49">专业名称</text><text width="25">学历</text><text width="21">人数</text>
      </row>
    </page-header>
    <data height="10" pad="true">
      <row height="10" frame="all" align="centre">
        <text width="49">[yxzy_mc]</text><text width="25">[bxcc_mc]</text><text width="21" hide-zero="true">[cnt]</text>
        <text width="49">[yxzy_mc2]</text><text width="25">[bxcc_mc2]</text><text width="21" hide-zero="true">[cnt2]</text>
      </row>
    </data>
    <summary height="37">
      <row height="20" frame="all"><text width="50">毕业生主管部门负责人审核意见</text><text width="45"/><text width="50">学校主管领导审核意见</text><text width="45"/></row>
      <text y="24" width="95" height="6">联系人 ：</text><text x="95" y="24" width="95" height="6">电子邮件 ：</text>
      <text y="31" width="95" height="6">联系电话 ：</text><text x="95" y="31" width="95" height="6">传真电话 ：</text>
    </summary>
    <page-footer height="8"><text width="190" height="8" align="centre">--[#page]/[#pages]--</text></page-footer>
  </page>
</fendrel-report>)";

/// Origins against majors.
inline const QByteArray kOriginCrossTab = R"(<fendrel-report version="1" dataset="origins">
  <page width="297" height="210" margin="10">
    <title height="12"><text width="277" height="12" size="16" bold="true" align="centre">[nf]年校区专业生源地人数</text></title>
    <cross-tab row-field="dq_mc" column-field="yxzy_mc" cell-field="cnt" corner="生源地" row-total="合计"
               column-total=" 合  计 " header-width="30">
      <text width="22" height="8" frame="all" align="centre" size="9"/>
    </cross-tab>
    <page-footer height="8"><text width="277" height="8" align="centre">[#page]/[#pages]</text></page-footer>
  </page>
</fendrel-report>)";

/// A personal report: each main factor with a chart of its sub-factors and two detail bands.
inline const QByteArray kPersonalReport = R"(<fendrel-report version="1" dataset="factors">
  <page margin="10">
    <title height="16">
      <text width="190" height="8" size="14" bold="true" align="centre">职业素质测评报告</text>
      <text y="8" width="60" height="8" when="person.XB=1">性别：男</text>
      <text y="8" width="60" height="8" when="person.XB!=1">性别：女</text>
      <text x="60" y="8" width="130" height="8">姓名：[person.XM]</text>
    </title>
    <data height="70">
      <text width="190" height="8" bold="true">[FCT_MC]评价</text>
      <text y="8" width="190" height="8">本次[FCT_MC]评价包含[GS]个次因素，其评价如下：</text>
      <chart y="18" width="190" height="50" dataset="charts" key="FCT_H" labels="CFCT_MC" maximum="100"
             series="XS_SCORE:个人因素:#ff0000;QS_AVG:参模:#90ee90"/>
    </data>
    <detail height="7" dataset="charts" key="FCT_H">
      <row height="7" frame="all"><text width="90">[CFCT_MC]</text><text width="50" align="right">[XS_SCORE]</text><text width="50" align="right">[QS_AVG]</text></row>
    </detail>
    <detail height="8" dataset="comments" key="FCT_H">
      <row height="8" frame="all"><text width="50">[CFCT_MC]</text><text width="140" html="true" grow="true">[PY]</text></row>
    </detail>
    <page-footer height="8"><text width="190" height="8" align="centre">[#page] of [#pages]</text></page-footer>
  </page>
</fendrel-report>)";

} // namespace kovra::test::forms
