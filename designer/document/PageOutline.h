#pragma once
// The components of a page as the page file nests them: controls under the
// windowed control that is their parent, menu items under their menu or
// item, non-visual components under the root; children in page order.
#include <string>
#include <vector>

class TComponent;

struct TOutlineNode {
  TComponent* Component = nullptr;
  std::vector<TOutlineNode> Children;
};

TOutlineNode PageOutline(TComponent& Root);
// "InPanel: TRadioPanel".
std::string OutlineCaption(const TComponent& Component);
