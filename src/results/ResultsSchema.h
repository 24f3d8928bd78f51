#pragma once
// The results tables' schema, db/schema.sql, compiled into the library so that
// the tool can create its default database from any folder.
#include <string>
#include <vector>

namespace vyn {

// The schema's statements, comments removed, one per entry, without the ';'.
const std::vector<std::string>& ResultsSchemaStatements();

// Splits SQL text at ';' after removing "--" comments; the text must hold no
// string literal with ';' or "--" in it.
std::vector<std::string> SplitSqlStatements(const std::string& sql);

}  // namespace vyn
