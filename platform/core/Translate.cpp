/*
 * Looks up the program's texts in a catalogue and fills values into them. Two process-wide
 * settings steer this: Translate needs both the flag and a catalogue, while SystemErrorText looks
 * at the flag alone.
 */
#include "platform/core/Translate.h"

#include <locale.h>
#include <QCoreApplication>
#include <QTranslator>
#include <cstddef>
#include <cstring>

namespace {
bool& Translated() {
  static bool translated = false;
  return translated;
}

const QTranslator*& Catalogue() {
  static const QTranslator* catalogue = nullptr;
  return catalogue;
}
}  // namespace

std::string Translate(const char* Context, const char* SourceText) {
  if (!Translated() || !Catalogue()) return SourceText;
  const QString text = Catalogue()->translate(Context, SourceText);
  // An empty result means the catalogue has no text for it.
  return text.isEmpty() ? std::string(SourceText) : text.toStdString();
}

void SetCatalogue(const QTranslator* Value) { Catalogue() = Value; }

std::string SystemErrorText(int Error) {
  if (Translated()) return std::strerror(Error);
  // English, whatever the user's locale says: the words around it are ours in English.
  locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  if (!c) return std::strerror(Error);
  // Copied before freelocale, as the returned characters may belong to the locale.
  std::string text = strerror_l(Error, c);
  freelocale(c);
  return text;
}

bool TranslatedProgram() { return Translated(); }

void SetTranslatedProgram(bool Value) { Translated() = Value; }

std::string WithValues(const std::string& Text, const std::vector<std::string>& Values) {
  std::string out;
  for (std::size_t i = 0; i < Text.size(); ++i) {
    // For "%2" k is 1, the second value. A character below '1' wraps to a huge k, and a final '%'
    // gets Values.size(); both fail the test below and are copied as they stand.
    const std::size_t k = i + 1 < Text.size() ? static_cast<std::size_t>(Text[i + 1] - '1') : Values.size();
    if (Text[i] == '%' && k < Values.size()) {
      out += Values[k];
      ++i;
    } else {
      out += Text[i];
    }
  }
  return out;
}
