#pragma once
// Draws one page of a print job: the form of the mode, from the job's chains.
#include <string>
#include <vector>

#include "print/edition.h"
#include "print/form_canvas.h"
#include "print/recording_canvas.h"
#include "print/tier_chain.h"

struct FormJob {
  int printMode = 0;
  std::vector<TierChain> chainList;  // one chain (modes 1-6) or the rows (7-9)
  std::string projectName;           // code page 932
  // Modes 1-6: the company the sheet is of (its record, and its number to
  // tell it from a record made later in the same place).
  const CompanyRecord* sheetCompany = nullptr;
  std::string sheetCompanyId;
  // Modes 1-6: what the chain's slots without a company hold. The classic
  // sheets keep the new-company defaults; a sheet that prints nothing for an
  // absent company sets Blank where its job is made.
  EmptySlots emptySlots = EmptySlots::NewCompanyDefaults;
  // The folder of the project's file (local bytes), which the paths of the
  // engineers' photos are relative to; empty for a project without a file.
  std::string projectFolder;
  Edition edition = Edition::Current;  // of modes 1-7
};

// page counts from 1. Modes 1-6 with an empty chainList draw nothing.
void DrawFormPage(FormCanvas& canvas, const FormJob& job, int page);

// Every page of the job, on the mode's paper and orientation.
std::vector<RecordedPage> RecordJob(const FormJob& job);
