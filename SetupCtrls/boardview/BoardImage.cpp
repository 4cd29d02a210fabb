#include "SetupCtrls/boardview/BoardImage.h"

#include <cmath>

#include "SetupCtrls/boardview/PopupPlace.h"

TBoardImage::TBoardImage(TComponent* AOwner) : TCustomPanel(AOwner), FPicture(std::make_unique<TPicture>()) {
  FPicture->OnChange = TNotifyEvent::Of(this, &TBoardImage::PictureChanged);
  SetHeight(105);
  SetWidth(105);
  FAspectRatio = 1.0;
  SetAutoSize(true);
  FScale = true;
  FMenu = nullptr;
  FCenterOnForm = true;
  FDesignCaptured = false;
}

TBoardImage::~TBoardImage() {
  // The picture's notice must not reach a half-destroyed panel.
  FPicture->OnChange.Clear();
  FPicture.reset();
}

void TBoardImage::SetFirst(TControl* Value) {
  if (FFirst == Value) return;
  if (FFirst) FFirst->RemoveFreeNotification(this);
  FFirst = Value;
  if (FFirst) FFirst->FreeNotification(this);
}

void TBoardImage::SetMenu(TMainMenu* Value) {
  if (FMenu == Value) return;
  if (FMenu) FMenu->RemoveFreeNotification(this);
  FMenu = Value;
  if (FMenu) FMenu->FreeNotification(this);
}

void TBoardImage::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomPanel::Notification(AComponent, Operation);
  if (Operation != TOperation::opRemove) return;
  if (AComponent == FFirst) FFirst = nullptr;
  if (AComponent == FMenu) FMenu = nullptr;
}

void TBoardImage::SetScale(bool Value) {
  if (FScale == Value) return;
  FScale = Value;
  PictureChanged(this);
}

void TBoardImage::SetCenter(bool Value) {
  if (FCenter == Value) return;
  FCenter = Value;
  PictureChanged(this);
}

void TBoardImage::SetStretch(bool Value) {
  if (FStretch == Value) return;
  FStretch = Value;
  PictureChanged(this);
}

void TBoardImage::SetTransparent(bool Value) {
  if (FTransparent == Value) return;
  FTransparent = Value;
  PictureChanged(this);
}

void TBoardImage::SetPicture(const TPicture& Value) { FPicture->Assign(Value); }

unsigned TBoardImage::GetPalette() const {
  const TGraphic* Graphic = FPicture->Graphic();
  return Graphic ? Graphic->Palette() : 0;
}

TRect TBoardImage::PictureRect() const {
  const int W = Width(), H = Height();
  if (FStretch) return Rect(0, 0, W, H);
  const int PW = FPicture->Width(), PH = FPicture->Height();
  if (FCenter) return Bounds((W - PW) / 2, (H - PH) / 2, PW, PH);
  return Rect(0, 0, PW, PH);
}

void TBoardImage::Paint() {
  // The page's position, before centring moves the panel; the popups are
  // placed relative to it.
  const bool FirstPaint = !FDesignCaptured;
  if (FirstPaint) {
    FDesignLeft = Left();
    FDesignTop = Top();
    FDesignCaptured = true;
  }
  const bool Designing = HasState(csDesigning);
  if (FCenterOnForm && !Designing && Parent()) {
    // The parent's own size: for a form its outer frame. Moving to the
    // position the panel already has does nothing, so no repaint loop. After
    // a move the platform paints the panel again at its new place and the
    // parent where the panel was.
    const TPoint Centred = CentredBoardPlace({Parent()->Width(), Parent()->Height()}, {Width(), Height()});
    if (Centred.X != Left() || Centred.Y != Top()) SetBounds(Centred.X, Centred.Y, Width(), Height());
  }
  if (FirstPaint && !Designing) TellFirstPaint();
  TCanvas& Surface = *Canvas();
  if (Designing) {
    if (FScale) SetHeight(static_cast<int>(std::nearbyint(Width() * FAspectRatio)));
    Surface.Pen.Style = psDash;
    Surface.Brush.Style = bsClear;
    Surface.Rectangle(0, 0, Width(), Height());
  }
  const bool SavedPainting = FPainting;
  FPainting = true;
  try {
    if (const TGraphic* Graphic = FPicture->Graphic(); Graphic && !Graphic->Empty())
      Surface.StretchDraw(PictureRect(), *Graphic);
  } catch (...) {
    FPainting = SavedPainting;
    throw;
  }
  FPainting = SavedPainting;
}

void TBoardImage::BoundsChanged() {
  TCustomPanel::BoundsChanged();
  // A child may go while it is told: the count read first bounds the walk.
  const int count = ControlCount();
  for (int i = 0; i < count && i < ControlCount(); ++i)
    if (auto* follower = dynamic_cast<TBoardMoveFollower*>(Controls(i))) follower->BoardMoved();
}

bool TBoardImage::CanAutoSize(int& NewWidth, int& NewHeight) {
  if (HasState(csDesigning) && (FPicture->Width() <= 0 || FPicture->Height() <= 0)) return true;
  const TAlign A = Align();
  if (A == alNone || A == alLeft || A == alRight) NewWidth = FPicture->Width();
  if (A == alNone || A == alTop || A == alBottom) NewHeight = FPicture->Height();
  return true;
}

void TBoardImage::PictureChanged(TObject*) {
  try {
    const int PW = FPicture->Width(), PH = FPicture->Height();
    // An empty picture keeps the last ratio.
    if (PW > 0 && PH > 0) FAspectRatio = static_cast<double>(PH) / static_cast<double>(PW);
  } catch (const std::exception&) {
    FAspectRatio = 1.0;
  }
  if (AutoSize() && FPicture->Width() > 0 && FPicture->Height() > 0)
    SetBounds(Left(), Top(), FPicture->Width(), FPicture->Height());

  bool Opaque = false;
  if (TGraphic* Graphic = FPicture->Graphic()) {
    if (!Graphic->InheritsFrom("TMetafile") && !Graphic->InheritsFrom("TIcon")) Graphic->SetTransparent(FTransparent);
    // A covering, non-transparent picture spares the background erase.
    Opaque = !Graphic->Transparent() && (FStretch || (Graphic->Width() >= Width() && Graphic->Height() >= Height()));
    if (QueryParentPalette() && FPainting) Update();
  }
  SetControlStyle(Opaque ? (ControlStyle() | csOpaque) : (ControlStyle() & ~csOpaque));
  // A notice that arrives while the panel paints schedules no further repaint.
  if (!FPainting) Invalidate();
}

bool TBoardImage::QueryParentPalette() {
  TGraphic* Graphic = FPicture->Graphic();
  if (!Visible() || HasState(csLoading) || !Graphic || !Graphic->PaletteModified()) return false;
  if (Graphic->Palette() == 0) {
    Graphic->SetPaletteModified(false);
    return false;
  }
  TForm* Form = GetParentForm(this);
  if (!Form || !Form->Active() || !Form->HandleAllocated()) return false;
  if (FPainting)
    SendMessage(Form->Handle(), WM_QUERYNEWPALETTE, 0, 0);
  else
    PostMessage(Form->Handle(), WM_QUERYNEWPALETTE, 0, 0);
  Graphic->SetPaletteModified(false);
  return true;
}

void TBoardImage::WndProc(TMessage& Message) {
  // WM_LBUTTONDOWN/UP keep the default handling: the panel cannot be dragged.
  if (Message.Msg == WM_STARTWALKTHROUGH) {
    WMStartWalkthrough(Message);
    return;
  }
  TCustomPanel::WndProc(Message);
}

void TBoardImage::WMStartWalkthrough(TMessage& Message) {
  if (auto* Start = dynamic_cast<TWalkthroughStart*>(FFirst)) Start->StartWalkthrough(Message);
}

// A child the window cuts off or scrolls out of view is never painted; its
// part in the first paint must not wait for that.
void TBoardImage::TellFirstPaint() {
  const int Count = ControlCount();
  for (int I = 0; I < Count && I < ControlCount(); ++I) {
    TControl* Child = Controls(I);
    if (auto* Listener = dynamic_cast<TBoardFirstPaint*>(Child); Listener && Child->Visible())
      Listener->BoardFirstPainted();
  }
}
