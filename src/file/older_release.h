#pragma once
// Saving a project for the older release, which reads only version 140: the
// extension fields are left out, and the user is told first what that drops.
#include <string>
#include <vector>

#include "model/voklatu_doc.h"

// One entry per field name with the number of companies holding a value, in
// the order the names first occur.
struct DroppedField {
  std::string name;  // ASCII
  int count = 0;
};
std::vector<DroppedField> CountExtensionFields(const CVoklatuDoc::CompanyList& companies);

// The same companies without their extension fields.
CVoklatuDoc::CompanyList WithoutExtensionFields(CVoklatuDoc::CompanyList companies);

// What is dropped, for the user (UTF-8): a heading line, then one line per
// field, "  健康保険: 3社" (an unknown field by its name).
std::string DroppedFieldsText(const std::vector<DroppedField>& dropped);
