#include "platform/application/LocalePaper.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdint>

TPaperMm LocalePaperMm() {
  // The locale of the environment's LC_PAPER, whatever the program's own
  // locale is at this moment.
  locale_t paper = newlocale(LC_PAPER_MASK, "", static_cast<locale_t>(nullptr));
  if (!paper) return {};
  // These two items are numbers handed back in the pointer itself.
  const auto number = [paper](nl_item Item) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo_l(Item, paper)));
  };
  const TPaperMm result{number(_NL_PAPER_WIDTH), number(_NL_PAPER_HEIGHT)};
  freelocale(paper);
  return result;
}

bool IsLetterPaper(TPaperMm Paper) { return Paper.Width == kLetterPaper.Width && Paper.Height == kLetterPaper.Height; }

TPaperMm SheetPaper(TPaperMm PrinterPaper, TPaperMm LocalePaper, bool UsUnits) {
  if (PrinterPaper.Width > 0 && PrinterPaper.Height > 0) return PrinterPaper;
  if (LocalePaper.Width > 0 && LocalePaper.Height > 0) return IsLetterPaper(LocalePaper) ? kLetterPaper : kA4Paper;
  return UsUnits ? kLetterPaper : kA4Paper;
}
