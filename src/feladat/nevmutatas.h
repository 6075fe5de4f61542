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

// The screen columns of a code point on a terminal: 0 for a combining mark
// (it joins the character before it), 2 for a wide or fullwidth East Asian
// character (CJK ideographs, kana, Hangul syllables, fullwidth forms, most
// emoji), 1 for the rest. A small table of the common ranges.
int KodpontSzelesseg(char32_t kod);

// The screen columns of a text of valid UTF-8 (a shown form, or the tool's
// own words): KodpontSzelesseg of each code point; a byte outside valid
// UTF-8 counts one.
std::size_t SzovegSzelesseg(std::string_view szoveg);

// The screen columns of the shown form of `nev`, SzovegSzelesseg(NevMutatva(
// nev)), counted without building it.
std::size_t MutatottSzelesseg(std::string_view nev);
