// Published properties of the board view classes, in declaration order.
#include "SetupCtrls/boardview/BoardViewClasses.h"

#include "SetupCtrls/boardview/BoardHighlight.h"
#include "SetupCtrls/boardview/BoardImage.h"
#include "SetupCtrls/boardview/PopupForm.h"
#include "SetupCtrls/settingcontrols/RadioPanel.h"

void RegisterBoardViewClasses() {
  TClassBuilder<TBoardImage>("TBoardImage", "TCustomPanel")
      .Creatable()
      .Component<TBoardHighlight>("First", &TBoardImage::First, &TBoardImage::SetFirst)
      .Component<TMainMenu>("Menu", &TBoardImage::Menu, &TBoardImage::SetMenu)
      .Bool("CenterOnForm", &TBoardImage::CenterOnForm, &TBoardImage::SetCenterOnForm)
      .Bool("Scale", &TBoardImage::Scale, &TBoardImage::SetScale)
      // Re-declared: True after construction (the platform's own default is False).
      .Bool("AutoSize", &TBoardImage::AutoSize, &TBoardImage::SetAutoSize)
      .Bool("Center", &TBoardImage::Center, &TBoardImage::SetCenter)
      .Picture("Picture", &TBoardImage::Picture)
      .Bool("Stretch", &TBoardImage::Stretch, &TBoardImage::SetStretch)
      .Bool("Transparent", &TBoardImage::Transparent, &TBoardImage::SetTransparent)
      // A picture panel: no colour, caption, font, bevels or tab stop of its own.
      .Hide({"Caption", "Color", "ParentColor", "Font", "ParentFont", "OnResize", "TabOrder", "TabStop", "BorderWidth",
             "BevelInner", "BevelOuter", "BevelWidth", "FullRepaint"})
      .Register();

  TClassBuilder<TBoardHighlight>("TBoardHighlight", "TGraphicControl")
      .Creatable()
      .Bool("CreatePopup", &TBoardHighlight::CreatePopup, &TBoardHighlight::SetCreatePopup)
      .Enum("HighlightType", &TBoardHighlight::HighlightType, &TBoardHighlight::SetHighlightType, HighlightTypeNames)
      .Component<TRadioPanel>("RadioPanel", &TBoardHighlight::RadioPanel, &TBoardHighlight::SetRadioPanel)
      .String("Title", &TBoardHighlight::Title, &TBoardHighlight::SetTitle)
      .ShownText()
      .Hide(
          {"AutoSize", "Caption", "Color", "ParentColor", "Font", "ParentFont", "PopupMenu", "OnDblClick", "OnResize"})
      .Register();

  // Built in code by the circles, never loaded from a page; known by name so a
  // page writer can recognise it.
  TClassBuilder<TPopupForm>("TPopupForm", "TForm").Field("PopupStatus", &TPopupForm::PopupStatus).Register();
}
