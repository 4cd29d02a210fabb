#pragma once
// A setting panel drawn for the settings sheet as its popup shows it now:
// each replicatable control's own picture (jumpers with their caps, DIP
// switches with their levers) at its place, the labels' text and the radio
// choices beside them, cut to the part of the panel that holds them. Made
// from the controls' state at the moment, as the sheet's words are.
#include <memory>
#include <vector>

#include "platform/Vcl.h"
#include "platform/application/DocumentPage.h"

class TPanelDrawing {
public:
  explicit TPanelDrawing(const TWinControl& Panel);
  ~TPanelDrawing();
  TPanelDrawing(const TPanelDrawing&) = delete;
  TPanelDrawing& operator=(const TPanelDrawing&) = delete;

  // Empty when the panel shows nothing to draw.
  const TDocumentDrawing& Drawing() const { return FDrawing; }
  // The controls whose pictures the drawing holds, in the order of its pictures.
  const std::vector<const TControl*>& PictureControls() const { return FPictureControls; }
  // Where the drawing's top left lies in the panel.
  TPoint Origin() const { return FOrigin; }

private:
  void AddPicture(TGraphicControl& Control);
  void AddLabel(const TLabel& Label);
  void AddGroup(const TRadioGroup& Group);
  void Crop(const TWinControl& Panel);

  TDocumentDrawing FDrawing;
  std::vector<std::unique_ptr<TBitmap>> FBitmaps;
  std::vector<const TControl*> FPictureControls;
  std::vector<TRect> FUsed;  // the panel's parts that the drawing shows
  TPoint FOrigin;
};
