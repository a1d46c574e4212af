#pragma once
#include "tools/Report.h"
#include "tools/tables/ShippedTables.h"

namespace Quillmere::tools {

// The game-rule checks of the shipped tables, one group per family of files. Each
// error names the file and the JSON pointer of the offending value.
void CheckItemTables(const ShippedTables& tables, Report& report);
void CheckRewardGrades(const ShippedTables& tables, Report& report);
void CheckFloorTables(const ShippedTables& tables, Report& report);
void CheckNpcs(const ShippedTables& tables, Report& report);
void CheckStoryTables(const ShippedTables& tables, Report& report);
void CheckRecords(const ShippedTables& tables, TableReader& reader);

// "/Items/<index>/<field>" of a list table.
std::string ItemPointer(size_t index, const std::string& field = "");

}  // namespace Quillmere::tools
