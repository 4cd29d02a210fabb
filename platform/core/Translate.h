#pragma once
// The program's words in the user's language, for code that sees no toolkit.
// The texts are found by the catalogue tool (lupdate) as translate calls.
#include <string>
#include <vector>

// SourceText in the language the program runs in; SourceText itself when the
// catalogue has no finished translation (or the program runs untranslated).
std::string Translate(const char* Context, const char* SourceText);

// Text with %1 ... %9 replaced by Values, in one pass (a value's own "%2"
// stays); a translation may put them in any order.
std::string WithValues(const std::string& Text, const std::vector<std::string>& Values);

// The system's text for an errno value, in the same language as the program's
// own words around it: the user's language when the program is translated to
// it, English (the C locale's text) when it runs in English.
std::string SystemErrorText(int Error);

// Whether a catalogue of the user's language is in use (set when it is loaded).
bool TranslatedProgram();
void SetTranslatedProgram(bool Value);

// The catalogue Translate reads (nullptr: none); it answers before the
// toolkit starts too, so the command line's words are translated as well.
class QTranslator;
void SetCatalogue(const QTranslator* Catalogue);

// Marks a text for the catalogue where it stands in a table; Translate shows it.
#define TRANSLATE_NOOP(Context, SourceText) SourceText
