// An exercise set as a PrairieLearn question folder: info.json, question.html,
// server.py that picks a variant of the bank by its seed, the bank itself
// (each task's text and the facts its key holds), and an external grader
// (a Dockerfile and an entrypoint that runs the tool's grader on every item
// the question asks). The folder's files come from here; server.py, the
// entrypoint and the Dockerfile are fixed texts kept in prairielearn_*.inc.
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

// Whether `kep` names a grader image a course can publish: a reference by
// Docker's grammar (distribution/reference, regexp.go and normalize.go) with a
// tag, NAMESPACE/NAME:TAG or REGISTRY/NAME:TAG (an @DIGEST may follow), that
// does not resolve to an official Docker Hub image (docker.io/library/...),
// which only Docker publishes. Linear in the length of `kep`.
bool DockerKepE(std::string_view kep);

// The question folder's files for `valtozatok` (paths relative to the
// folder, '/' between parts), titled `cim` (valid UTF-8; JSON-escaped); `indexHash` is the
// SHA-256 of the set's index.json, from which the question's uuid comes;
// `kep` is the grader's image (DockerKepE holds for it), named in info.json
// and in the Dockerfile's build and push commands.
std::vector<SorFajl> PrairieLearnFajlok(const std::vector<Valtozat>& valtozatok, std::string_view cim,
                                        std::string_view indexHash, Nyelv nyelv, std::string_view kep);
