#include "designer/document/PageOutline.h"

#include "platform/core/TComponent.h"
#include "platform/pagedata/PageWriter.h"

namespace {

// The root owns every component of the page, so each may be handed out for
// changing again.
TOutlineNode NodeOf(const TComponent* C, const TPageStructure& Structure) {
  TOutlineNode node{const_cast<TComponent*>(C), {}};
  auto it = Structure.find(C);
  if (it != Structure.end())
    for (const TComponent* child : it->second) node.Children.push_back(NodeOf(child, Structure));
  return node;
}

}  // namespace

TOutlineNode PageOutline(TComponent& Root) { return NodeOf(&Root, PageStructure(Root)); }

std::string OutlineCaption(const TComponent& Component) {
  return (Component.Name().empty() ? std::string("(unnamed)") : Component.Name()) + ": " + Component.ClassName();
}
