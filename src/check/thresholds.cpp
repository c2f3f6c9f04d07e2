#include "check/thresholds.h"

namespace {

// Held from 1994-12-28 until 2016-05-31, then raised on 2016-06-01,
// 2023-01-01 and 2025-02-01.
constexpr DatedLimit kSpecificLicence[] = {
    {0, 30'000'000, 45'000'000},
    {20160601, 40'000'000, 60'000'000},
    {20230101, 45'000'000, 70'000'000},
    {20250201, 50'000'000, 80'000'000},
};

constexpr DatedLimit kFullTimeEngineer[] = {
    {0, 25'000'000, 50'000'000},
    {20160601, 35'000'000, 70'000'000},
    {20230101, 40'000'000, 80'000'000},
    {20250201, 45'000'000, 90'000'000},
};

constexpr DatedLimit kMinorWork[] = {
    {0, 5'000'000, 15'000'000},
};

}  // namespace

std::span<const DatedLimit> SpecificLicenceLimits() { return kSpecificLicence; }
std::span<const DatedLimit> FullTimeEngineerLimits() { return kFullTimeEngineer; }
std::span<const DatedLimit> MinorWorkLimits() { return kMinorWork; }

const DatedLimit& LimitInForce(std::span<const DatedLimit> table, std::int32_t day) {
  const DatedLimit* inForce = &table.front();
  for (const DatedLimit& row : table)
    if (row.from <= day) inForce = &row;
  return *inForce;
}

std::int64_t LimitYen(std::span<const DatedLimit> table, std::int32_t day, bool building) {
  const DatedLimit& row = LimitInForce(table, day);
  return building ? row.buildingYen : row.yen;
}
