// Showing a name (or a file name) to a person: the one set of rules that the
// messages, the explanation's text and the page all use. A name is bytes; its
// shown form is one line of ASCII and valid UTF-8 in which every byte shows
// and none moves the text around.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// True for the code points that print as nothing or as a plain space, or that
// turn the direction of the text: C1 controls, no-break space, soft hyphen,
// the Arabic letter mark, zero-width and direction marks, line and paragraph
// separators, the invisible operators and the byte order mark.
bool LathatatlanKodpontE(char32_t kod);

// Appends the shown form of `nev`: printable ASCII and valid UTF-8 stay as
// they are; '\' and '"' get a backslash; tab, CR and LF become \t, \r, \n;
// other control bytes, DEL and bytes outside valid UTF-8 become \xHH;
// invisible code points (LathatatlanKodpontE) become \uHHHH.
void NevMutat(std::string_view nev, std::string& ki);

// The shown form of `nev` as a new string.
std::string NevMutatva(std::string_view nev);

// True when the shown form of `nev` differs from its bytes.
bool MutatasValtoztatE(std::string_view nev);

// The screen columns of the shown form of `nev` (one per code point), counted
// without building it.
std::size_t MutatottSzelesseg(std::string_view nev);
