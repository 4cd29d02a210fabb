#pragma once
// The paper of the user's locale as the C library describes it (LC_PAPER):
// en_CA writes on Letter though it measures in metric units.

struct TPaperMm {
  int Width = 0;
  int Height = 0;
};

// The paper of LC_PAPER (the environment's, as the toolkit set the locale at
// start); zero sizes when the C library does not say.
TPaperMm LocalePaperMm();
// Letter is 216 x 279 mm in the locale data; everything else prints on A4.
bool IsLetterPaper(TPaperMm Paper);

constexpr TPaperMm kA4Paper{210, 297};
constexpr TPaperMm kLetterPaper{216, 279};

// The paper a sheet is printed on: the printer's default when there is a
// printer that names one, else the paper of LC_PAPER (Letter or A4), else
// Letter where the locale measures in US units and A4 elsewhere. A zero size
// is one nobody named.
TPaperMm SheetPaper(TPaperMm PrinterPaper, TPaperMm LocalePaper, bool UsUnits);
