#pragma once
// The published properties of the board view classes, for the page reader and writer.

// Registers TBoardImage, TBoardHighlight and TPopupForm.
void RegisterBoardViewClasses();
