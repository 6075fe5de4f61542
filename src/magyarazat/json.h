// The explanation as JSON, for programs and for the page: one rendering of
// MagyarazatAdat, documented field by field in magyarazat.schema.json. Names
// are lossless: a JSON string when the name is valid UTF-8, otherwise
// {"bajtok": "<its bytes in lowercase hex>"}.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "magyarazat/magyarazat.h"

// The version of the JSON form ("formatum"); it grows when a field changes
// meaning or goes away.
inline constexpr int kJsonFormatum = 2;

// Writes `adat` as one JSON object followed by a line feed. The whole text is
// built in memory first: running out of memory writes nothing to `ki`.
void MagyarazatJsonIr(const MagyarazatAdat& adat, std::ostream& ki);

// Set by an allocator that gave back a reserve because memory ran out: the
// JSON writer then throws std::bad_alloc at its next value. The values it
// writes are briefly held as nlohmann-json objects, whose destructors
// allocate and cannot throw; with the reserve they finish, and the writer
// fails outside any destructor.
void JsonMemoriaElfogyott();

// The same as a string, without the line feed.
std::string MagyarazatJson(const MagyarazatAdat& adat);

// How a person is shown the names of `adat` (its task's names and its file's
// name) whose shown form (NevMutat) differs from their bytes, as JSON:
// {"szoveg": {name: shown}, "bajtok": {hex: shown}}, the first for names that
// are valid UTF-8, the second for the others by their bytes in lowercase hex.
// A page that shows names from the JSON form takes their shown form from here.
std::string NevMutatasJson(const MagyarazatAdat& adat);
