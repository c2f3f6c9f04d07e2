#pragma once
// What the two editions of the 施工体系図 draw differently: the prime
// contractor's block, the company box and the rows it makes. The title, the
// heading boxes and the tree of boxes and connectors are drawn alike.
#include <span>
#include <string>
#include <vector>

#include "print/forms/draw_table.h"

struct OrgChartLayout {
  std::span<const draw_table::Row> primeBlock;  // page 1, after the heading boxes
  std::span<const draw_table::Row> companyBox;  // from its top-left corner
  int rowsPerPage;
  int rowPitch;       // from one row's boxes to the next; the connectors reach half of it
  int connectorDrop;  // from a box's top to its connector line
  int primeLineY;     // the line leaving the prime contractor's block toward the first tier
};

// One page (from 1) of the chart of the rows.
void DrawOrgChart(FormCanvas& canvas, const std::vector<FormRow>& rows, int currentPage,
                  const std::string& projectName, const OrgChartLayout& layout);
