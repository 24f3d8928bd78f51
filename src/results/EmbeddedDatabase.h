#pragma once
// The embedded default results database: one SQLite file holding the three
// results tables.
#include <QString>

namespace vyn {

// Makes the file with the tables of the schema when it does not exist. The
// file appears whole or not at all: it is built under a temporary name and
// linked into place, so a second process creating it at the same moment
// neither fails nor sees half a schema. Throws EDatabaseError.
void EnsureEmbeddedDatabase(const QString& file);

}  // namespace vyn
