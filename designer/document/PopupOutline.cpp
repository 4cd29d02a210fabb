/*
 * Predicts the popup's rectangle from the page as designed. The selection leads to a circle, the
 * circle to its board (its parent) and its panel; the board's place is then worked out as it will
 * be at run time. PopupCorner turns these places into a corner, the panel's size plus the frame
 * gives the outer size, and KeptOnScreen moves the result for the given screen.
 */
#include "designer/document/PopupOutline.h"

#include <algorithm>

#include "SetupCtrls/boardview/BoardHighlight.h"
#include "SetupCtrls/boardview/BoardImage.h"
#include "SetupCtrls/boardview/PopupPlace.h"
#include "SetupCtrls/settingcontrols/RadioPanel.h"
#include "platform/controls/TForm.h"

namespace {

// The chosen circle, or the circle that holds the chosen panel.
const TBoardHighlight* ChosenCircle(const TForm& Root, const std::vector<TComponent*>& Selection) {
  // The order of choosing decides. A panel that no circle holds is passed over and the next chosen
  // component is tried; of several circles holding one panel, the first in the root's component
  // order is taken.
  for (TComponent* c : Selection) {
    if (auto* circle = dynamic_cast<const TBoardHighlight*>(c)) return circle;
    if (auto* panel = dynamic_cast<const TRadioPanel*>(c))
      for (int i = 0; i < Root.ComponentCount(); ++i)
        if (auto* circle = dynamic_cast<const TBoardHighlight*>(Root.Components(i));
            circle && circle->RadioPanel() == panel)
          return circle;
  }
  return nullptr;
}

TPoint RunningOuterSize(const TForm& Root, TPoint ScreenSize) {
  if (Root.WindowState() == wsMaximized || Root.Align() == alClient) return ScreenSize;
  return {Root.Width(), Root.Height()};
}

// The frame adds 1 + 1 to the width and 20 + 5 to the height, so a panel 200 wide needs 202. The
// minimum sizes apply after the frame is added.
TPoint PopupOuterSize(const TRadioPanel* Panel) {
  if (!Panel) return {kNoPanelPopupWidth, kNoPanelPopupHeight};
  const TRect f = NominalToolFrame;
  const int width = Panel->Width() + f.Left + f.Right;
  const int height = Panel->Height() + Panel->MemoHeight() + kPopupBelowMemo + f.Top + f.Bottom;
  return {std::max(kPopupMinOuterWidth, width), std::max(kPopupMinOuterHeight, height)};
}

}  // namespace

std::optional<TRect> PopupOutline(const TForm& Root, const std::vector<TComponent*>& Selection, TPoint ScreenSize) {
  const TBoardHighlight* circle = ChosenCircle(Root, Selection);
  if (!circle || !circle->Parent()) return std::nullopt;
  const TWinControl& board = *circle->Parent();
  const TRadioPanel* panel = circle->RadioPanel();
  // The page's place of the board is where its first paint finds it.
  TPoint boardNow{board.Left(), board.Top()};
  std::optional<TPoint> panelAt;
  if (panel) panelAt = TPoint{panel->Left(), panel->Top()};
  // On a board that is no TBoardImage, the panel's own place stands in for the first one if there
  // is a panel; an image board uses its designed place instead.
  TPoint boardFirst = panelAt.value_or(boardNow);
  if (auto* image = dynamic_cast<const TBoardImage*>(&board)) {
    boardFirst = boardNow;
    if (image->CenterOnForm() && image->Parent()) {
      const TWinControl& parent = *image->Parent();
      // Just the root can take the screen's size at run time; any other parent counts with its
      // designed size.
      const TPoint outer =
          &parent == &Root ? RunningOuterSize(Root, ScreenSize) : TPoint{parent.Width(), parent.Height()};
      // Centring moves boardNow alone. boardFirst stays at the designed place, and PopupCorner
      // needs both.
      boardNow = CentredBoardPlace(outer, {board.Width(), board.Height()});
    }
  }
  const TPoint corner = PopupCorner(boardNow, boardFirst, board.Height(), panelAt);
  const TPoint size = PopupOuterSize(panel);
  const TPoint kept = KeptOnScreen(Bounds(corner.X, corner.Y, size.X, size.Y), ScreenSize);
  // Keeping it on the screen changes the corner, not the size.
  return Bounds(kept.X, kept.Y, size.X, size.Y);
}
