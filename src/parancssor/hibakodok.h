// The reasons of failed system calls in the tool's own words: the errno
// table of the catalogs, never the C library's text (which follows the
// locale rather than --nyelv).
#pragma once

#include <string>

#include "nyelv/nyelv.h"

// The reason of a failed system call with errno `hibakod`, in the tool's own
// words in `nyelv`; an errno it has no words for is named by its number.
std::string Ok(int hibakod, Nyelv nyelv);
