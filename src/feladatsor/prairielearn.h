// An exercise set as a PrairieLearn question folder: info.json, question.html,
// server.py that picks a variant of the bank by its seed, the bank itself
// (each task's text and the facts its key holds), and an external grader
// (a Dockerfile and an entrypoint that runs the tool's grader on the free
// items). The folder's files come from here; server.py and the entrypoint
// are fixed texts kept in prairielearn_*.inc.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "feladatsor/sorfajlok.h"
#include "nyelv/nyelv.h"

// The 20 bytes of the SHA-1 digest of `bajtok` (for name-based UUIDs only).
std::array<std::uint8_t, 20> Sha1(std::string_view bajtok);

// The name-based UUID (version 5, RFC 4122) of `nev` in the URL namespace,
// in its usual lowercase form.
std::string Uuid5Url(std::string_view nev);

// The question folder's files for `valtozatok` (paths relative to the
// folder, '/' between parts), titled after the set `cim`; `indexHash` is the
// SHA-256 of the set's index.json, from which the question's uuid comes.
std::vector<SorFajl> PrairieLearnFajlok(const std::vector<Valtozat>& valtozatok, std::string_view cim,
                                        std::string_view indexHash, Nyelv nyelv);
