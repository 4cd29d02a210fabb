#include "app/template.h"

// Generated from BoardPage.json and BoardPhoto.jpg (see EmbedResource.cmake).
void RegisterResource_BoardPage();
void RegisterResource_BoardPhoto();

void RegisterBoardResources() {
  RegisterResource_BoardPage();
  RegisterResource_BoardPhoto();
}
