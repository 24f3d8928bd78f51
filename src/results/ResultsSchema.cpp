/*
 * Cuts the compiled-in schema text into single statements, once, on first use, because the code
 * that creates the tables runs them one at a time.
 */
#include "results/ResultsSchema.h"

#include <sstream>

#include "results/ResultsSchemaText.h"  // generated from db/schema.sql

namespace vyn {
namespace {
std::string Trimmed(const std::string& s) {
  const auto first = s.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  // For "  ab " first is 2 and the last kept position 3, giving a length of 2.
  return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}
}  // namespace

std::vector<std::string> SplitSqlStatements(const std::string& sql) {
  std::string code;
  std::istringstream lines(sql);
  for (std::string line; std::getline(lines, line);) {
    // With no "--" in the line, find returns npos and substr keeps the whole line.
    code += line.substr(0, line.find("--"));
    code += '\n';
  }
  std::vector<std::string> statements;
  std::istringstream parts(code);
  for (std::string part; std::getline(parts, part, ';');) {
    // Drops the blank piece left after the last ';'.
    if (auto statement = Trimmed(part); !statement.empty()) statements.push_back(statement);
  }
  return statements;
}

const std::vector<std::string>& ResultsSchemaStatements() {
  static const auto statements = SplitSqlStatements(ResultsSchemaText);
  return statements;
}

}  // namespace vyn
