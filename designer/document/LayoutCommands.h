#pragma once
// The Arrange menu's commands on the chosen controls, each one undo step:
// align, distribute and size them alike (the arithmetic in Arrange.h, on
// their bounds in the form, so controls on different parents line up as
// seen), and bring them to the front or send them to the back of their
// parents' z-order. Each is false when there was nothing for it to do.
#include "designer/document/Arrange.h"
#include "designer/document/DesignDocument.h"

bool ArrangeSelection(TDesignDocument& Document, TArrangeKind Kind);
bool BringSelectionToFront(TDesignDocument& Document);
bool SendSelectionToBack(TDesignDocument& Document);
