#pragma once
// The JSON parser's explanation of a page it cannot read, in the language of
// the page error around it.
#include <string>

// Problem as the parser words it ("syntax error while parsing value -
// invalid literal; last read: 'tru'"), rebuilt from the catalogue's words
// piece by piece: byte for byte the same in English; a wording the parser
// did not use when this was written stays as it is.
std::string ParseProblemText(const std::string& Problem);
