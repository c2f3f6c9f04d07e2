#pragma once
// Tables shared by the current edition's ledger, notice and company block,
// each drawn with its top edge at Y (and the x offset X of a right half):
// the licence table, the 健康保険等の加入状況 block and the 外国人 rows.
#include "model/company_record.h"
#include "print/form_canvas.h"

namespace current_parts {

// Heights, from the top edge down.
inline constexpr int kLicenceHeight = 1500;
inline constexpr int kInsuranceHeight = 1750;
inline constexpr int kForeignHeight = 600;

// 建設業の許可: the heading of the trades column, two licence rows (their
// trades with 解体, 大臣/知事, 特定/一般, the number and the date).
enum class TradesHeading { Licensed, NeededForTheWork };
void LicenceTable(FormCanvas& canvas, const CompanyRecord& company, TradesHeading heading, int X,
                  int Y);
// 保険加入の有無 (加入 / 未加入 / 適用除外 ringed per insurance) and the
// 事業所整理記号等 of the 元請契約 and 下請契約 offices.
void InsuranceTable(FormCanvas& canvas, const CompanyRecord& company, int X, int Y);
// 一号特定技能外国人, 外国人技能実習生 and 外国人建設就労者 の従事の状況, 有 or 無 ringed.
void ForeignTable(FormCanvas& canvas, const CompanyRecord& company, int X, int Y);

}  // namespace current_parts
