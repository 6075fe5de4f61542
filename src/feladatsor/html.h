// Text of exercise sets for HTML pages: escaping, and the task and its
// answers' sets of names as a person reads them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "itelet/lezaras.h"
#include "magyarazat/magyarazat.h"
#include "nyelv/nyelv.h"

// `s` with &, <, >, " and ' as named or numeric character references; braces
// too, so that no text of a task reads as a Moodle cloze blank.
std::string HtmlSzoveg(std::string_view s);

// `s` as HTML text that a browser shows exactly as `s`, whatever the markup
// around it: '&', '<', '>', '"', '\'' and each (ASCII) character of
// `tovabbi` as a decimal character reference (&#NN;), and each space that
// HTML would fold away (at either end, or after another space) as a no-break
// space (&#160;). No '#' stands in the result outside those references.
std::string HtmlPontosan(std::string_view s, std::string_view tovabbi);

// The shown form (NevMutat) of the names of columns `h` of `adat`'s task,
// joined by ','; not escaped.
std::string Nevsor(const MagyarazatAdat& adat, const Oszlophalmaz& h);

// Component `i` of `adat`'s task as its line writes it (shown forms, ',').
std::string SemaNevsor(const MagyarazatAdat& adat, std::size_t i);

// Sets of columns as Nevsor gives them, joined by `elvalaszto`.
std::string Nevsorok(const MagyarazatAdat& adat, const std::vector<Oszlophalmaz>& hk, std::string_view elvalaszto);

// The task of `adat` as HTML: a heading line and a <pre> for its components,
// the same for its dependencies, in the task's own notation.
std::string FeladatHtml(const MagyarazatAdat& adat, Nyelv nyelv);

// True when `adat` holds a checked BCNF decomposition with every component
// decided: one a key may offer.
bool BcnfJavaslatE(const MagyarazatAdat& adat);

// The solution of the exercise's questions as HTML paragraphs: the verdict
// with the all-a row, the whole schema's highest normal form (when decided),
// each component's highest normal form (those decided),
// the whole schema's candidate keys (when all were found) and, with `bcnf`,
// the tool's BCNF decomposition (when BcnfJavaslatE).
std::string MegoldasHtml(const MagyarazatAdat& adat, Nyelv nyelv, bool bcnf);
