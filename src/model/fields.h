#pragma once
// Named numbers of the numbered fields of a CompanyRecord: tf:: for text[i],
// nf:: for num[i]. Kinds and defaults are in field_dictionary.h.

namespace tf {
inline constexpr int OfficeName = 0;  // ［事業所名］ (prime)
// Chief engineer (監理技術者 / 主任技術者), qualification slots 1 and 2.
inline constexpr int ChiefQual1Code = 1;
inline constexpr int ChiefQual1Sub = 2;
inline constexpr int ChiefQual2Code = 3;
inline constexpr int ChiefQual2Sub = 4;
// Construction licence row 1.
inline constexpr int License1Trades = 5;
inline constexpr int Reserved6 = 6;
inline constexpr int License1Bracket = 7;  // short number inside the brackets
inline constexpr int License1Number = 8;   // 第…号
// Specialist engineer 1, qualification slots 1 and 2.
inline constexpr int Spec1Qual1Code = 9;
inline constexpr int Spec1Qual1Sub = 10;
inline constexpr int Spec1Qual2Code = 11;
inline constexpr int Spec1Qual2Sub = 12;
// Construction licence row 2.
inline constexpr int License2Trades = 13;
inline constexpr int Reserved14 = 14;
inline constexpr int License2Bracket = 15;
inline constexpr int License2Number = 16;
// Specialist engineer 2 (prime only), qualification slots 1 and 2.
inline constexpr int Spec2Qual1Code = 17;
inline constexpr int Spec2Qual1Sub = 18;
inline constexpr int Spec2Qual2Code = 19;
inline constexpr int Spec2Qual2Sub = 20;
inline constexpr int WorkName = 21;     // 工事名称 (prime: copy of the project name)
inline constexpr int WorkContent = 22;  // 工事内容
inline constexpr int OrdererName = 23;  // 発注者 (prime)
inline constexpr int OrdererPostalCode = 24;
inline constexpr int OrdererAddress = 25;
// Site agent (現場代理人), qualification slots 1 and 2.
inline constexpr int AgentQual1Code = 26;
inline constexpr int AgentQual1Sub = 27;
inline constexpr int AgentQual1Number = 28;
inline constexpr int AgentQual2Code = 29;
inline constexpr int AgentQual2Sub = 30;
inline constexpr int AgentQual2Number = 31;
inline constexpr int Reserved32 = 32;  // 32 to 37 reserved
inline constexpr int Reserved37 = 37;
inline constexpr int PrimeOfficeName = 38;     // 契約営業所 元請契約 名称
inline constexpr int PrimeOfficeAddress = 39;  // prime: 元請契約 住所
inline constexpr int CompanyAddress = 39;      // subcontractor: 住所 (same field)
inline constexpr int SubOfficeName = 40;       // 契約営業所 下請契約 名称
inline constexpr int SubOfficeAddress = 41;
inline constexpr int OrdererSupervisorName = 42;  // 発注者の監督員 (prime)
inline constexpr int OrdererSupervisorAuthority = 43;
inline constexpr int OrdererSupervisorOpinion = 44;
inline constexpr int SupervisorName = 45;  // 監督員
inline constexpr int SupervisorAuthority = 46;
inline constexpr int SupervisorOpinion = 47;
inline constexpr int AgentName = 48;  // 現場代理人
inline constexpr int AgentAuthority = 49;
inline constexpr int AgentOpinion = 50;
inline constexpr int ChiefName = 51;
inline constexpr int ChiefQual1Number = 52;
inline constexpr int ChiefQual2Number = 53;
inline constexpr int Reserved54 = 54;  // 54 to 57 reserved
inline constexpr int Reserved57 = 57;
inline constexpr int Spec1Name = 58;
inline constexpr int Spec1Qual1Number = 59;
inline constexpr int Spec1Qual2Number = 60;
inline constexpr int Spec1Work1 = 61;  // 担当工事内容, line 1 (printed on the chart)
inline constexpr int Spec1Work2 = 62;
inline constexpr int Spec2Name = 63;  // prime only
inline constexpr int Spec2Qual1Number = 64;
inline constexpr int Spec2Qual2Number = 65;
inline constexpr int Spec2Work1 = 66;
inline constexpr int Spec2Work2 = 67;
inline constexpr int CouncilChairman = 68;      // 会長 / 統括安全衛生責任者
inline constexpr int ViceChairman1 = 69;        // 副会長 (upper)
inline constexpr int ViceChairman2 = 70;        // 副会長 (lower)
inline constexpr int SafetyAdministrator = 71;  // 元方安全衛生管理者
inline constexpr int CouncilSecretary = 72;     // 書記
inline constexpr int RankValue = 73;            // value beside the rank letter
inline constexpr int ContractAmount = 74;       // 契約金額 (or 単価契約 total)
inline constexpr int ManagementWork1 = 75;      // 管理業務の内容, line 1
inline constexpr int DirectLabourText = 76;     // 直営施工 労務
inline constexpr int DirectOwnMachineText = 77;
inline constexpr int DirectMaterialText = 78;
inline constexpr int RepresentativeName = 79;  // 代表者名 (subcontractor)
inline constexpr int PostalCode = 80;          // 〒 of the company address
inline constexpr int Telephone = 81;
inline constexpr int Reserved82 = 82;
inline constexpr int Reserved83 = 83;
inline constexpr int SafetyResponsible = 84;  // 安全衛生責任者
inline constexpr int SafetyPromoter = 85;     // 安全衛生推進者
inline constexpr int EmploymentManager = 86;  // 雇用管理責任者
inline constexpr int DirectLeaseMachineText = 87;
inline constexpr int Rank = 88;              // "A".."E", "無" or ""
inline constexpr int WorkContentShort = 89;  // short work content for the chart
inline constexpr int UnitPrice = 90;         // （単価）
inline constexpr int ManagementWork2 = 91;
inline constexpr int Reserved92 = 92;  // 92 to 99 reserved
inline constexpr int Reserved99 = 99;
}  // namespace tf

namespace nf {
inline constexpr int RegisteredDate = 0;
inline constexpr int License1Authority = 1;  // 1 大臣, 2 知事
inline constexpr int License1Class = 2;      // 1 特定, 2 一般
inline constexpr int License1Date = 3;
inline constexpr int License2Authority = 4;
inline constexpr int License2Class = 5;
inline constexpr int License2Date = 6;
inline constexpr int PeriodFrom = 7;
inline constexpr int PeriodTo = 8;
inline constexpr int ContractDate = 9;
inline constexpr int ChiefFullTime = 10;  // 1 専任, 2 非専任
inline constexpr int ChiefBirthDate = 11;
inline constexpr int ChiefKind = 12;        // 1 監理技術者, 2 主任技術者
inline constexpr int SecurityCompany = 13;  // flag: 警備会社
inline constexpr int DirectLabour = 14;     // 1 有り, 2 無し
inline constexpr int DirectOwnMachine = 15;
inline constexpr int DirectLeaseMachine = 16;
inline constexpr int DirectMaterial = 17;
inline constexpr int PriceKind = 18;        // 1 総価契約, 2 単価契約
inline constexpr int LeaveOutOfChart = 19;  // flag: 体系図、技術者台帳に印刷しない。
}  // namespace nf

// A qualification slot: the text fields of its code, sub-code and number.
struct QualificationSlot {
  int code;
  int subCode;
  int number;
};

inline constexpr QualificationSlot kChiefQual1{tf::ChiefQual1Code, tf::ChiefQual1Sub,
                                               tf::ChiefQual1Number};
inline constexpr QualificationSlot kChiefQual2{tf::ChiefQual2Code, tf::ChiefQual2Sub,
                                               tf::ChiefQual2Number};
inline constexpr QualificationSlot kSpec1Qual1{tf::Spec1Qual1Code, tf::Spec1Qual1Sub,
                                               tf::Spec1Qual1Number};
inline constexpr QualificationSlot kSpec1Qual2{tf::Spec1Qual2Code, tf::Spec1Qual2Sub,
                                               tf::Spec1Qual2Number};
inline constexpr QualificationSlot kSpec2Qual1{tf::Spec2Qual1Code, tf::Spec2Qual1Sub,
                                               tf::Spec2Qual1Number};
inline constexpr QualificationSlot kSpec2Qual2{tf::Spec2Qual2Code, tf::Spec2Qual2Sub,
                                               tf::Spec2Qual2Number};
inline constexpr QualificationSlot kAgentQual1{tf::AgentQual1Code, tf::AgentQual1Sub,
                                               tf::AgentQual1Number};
inline constexpr QualificationSlot kAgentQual2{tf::AgentQual2Code, tf::AgentQual2Sub,
                                               tf::AgentQual2Number};
