#include "print/qt/print_jobs.h"

// Placeholders until the print pipeline exists.
void PrintJobs::PrintSheetA3(QWidget*, TreeItem) {}
void PrintJobs::PrintSheetLeftA4(QWidget*, TreeItem) {}
void PrintJobs::PrintSheetRightA4(QWidget*, TreeItem) {}
void PrintJobs::PrintOrgChart(QWidget*) {}
void PrintJobs::PrintEngineersLedger(QWidget*) {}
void PrintJobs::PrintRoleTable(QWidget*) {}
void PrintJobs::FilePrint(QWidget*) {}
