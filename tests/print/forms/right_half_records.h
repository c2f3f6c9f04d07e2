#pragma once
// Records and helpers shared by the tests of the right halves of the company
// sheets: a subcontractor with every field filled, and the op lines drawn.
#include <cstdio>
#include <string>
#include <vector>

#include "model/company_record.h"
#include "model/fields.h"
#include "model/sjis.h"
#include "print/recording_canvas.h"
#include "print/tier_chain.h"

namespace right_half {

// Every text field holds something; fields the right halves do not print hold
// "未使用NN", so a wrong field number shows in the ops.
inline CompanyRecord FullSubcontractor() {
  CompanyRecord r;
  r.companyId = "2024030110000001";
  r.parentId = "2024030110000000";
  r.tier = 1;
  r.name = Sjis("右原建設株式会社");
  for (int k = 0; k < kTextFieldCount; ++k) {
    char marker[32];
    std::snprintf(marker, sizeof marker, "未使用%02d", k);
    r.text[k] = Sjis(marker);
  }
  auto set = [&](int field, const char* utf8) { r.text[field] = Sjis(utf8); };
  set(tf::RepresentativeName, "右原　一郎");
  set(tf::PostalCode, "100-0005");
  set(tf::CompanyAddress, "東京都千代田区丸の内一丁目1番1号");
  set(tf::Telephone, "03-1234-5678");
  set(tf::WorkName, "右原ビル新築工事");
  set(tf::WorkContent, "鉄骨建方工事");
  r.text[tf::License1Trades] = std::string(28, '1');
  set(tf::License1Bracket, "15");
  set(tf::License1Number, "012345");
  r.text[tf::License2Trades] = "11" + std::string(26, '0');
  set(tf::License2Bracket, "3");
  set(tf::License2Number, "98765");
  set(tf::AgentName, "現場　次郎");
  set(tf::AgentAuthority, "下請約款第12条に関する権限");
  set(tf::AgentOpinion, "書面による");
  set(tf::ChiefName, "主任　三郎");
  set(tf::ChiefQual1Code, "013");
  set(tf::ChiefQual1Sub, "     ");
  set(tf::ChiefQual1Number, "第12345号");
  set(tf::ChiefQual2Code, "038");
  set(tf::ChiefQual2Sub, "00013");
  set(tf::ChiefQual2Number, "第777号");
  set(tf::SafetyResponsible, "安全　五郎");
  set(tf::SafetyPromoter, "推進　六郎");
  set(tf::EmploymentManager, "雇用　七郎");
  set(tf::Spec1Name, "専門　四郎");
  set(tf::Spec1Qual1Code, "999");
  set(tf::Spec1Qual1Sub, "     ");
  set(tf::Spec1Qual1Number, "鉄骨製作管理");
  set(tf::Spec1Qual2Code, "901");
  set(tf::Spec1Qual2Sub, "90102");
  set(tf::Spec1Qual2Number, "第999号");
  set(tf::Spec1Work1, "鉄骨溶接");
  set(tf::Spec1Work2, "高力ボルト締付");

  r.num = {20240301, 2,        1, 20180601, 1, 2, 20210720, 20190501, 20200331, 20190415,
           2,        19700101, 2, 1,        1, 1, 1,        1,        1,        1};
  return r;
}

inline TierChain ChainOf(const CompanyRecord& selected) {
  TierChain chain;
  chain.company[3] = selected;
  return chain;
}

// The op lines a right half or the block draws on a fresh page.
template <class Draw>
std::vector<std::string> OpLines(Draw draw) {
  RecordingCanvas canvas;
  canvas.StartPage(PaperSize::A4, Orientation::Portrait);
  draw(canvas);
  std::vector<std::string> lines;
  for (const DrawOp& op : canvas.Ops()) lines.push_back(OpLine(op));
  return lines;
}

}  // namespace right_half
