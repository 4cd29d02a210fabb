#pragma once
// A document as HTML for the clipboard: its lines as paragraphs, the fields
// as a table of blank lines, its photograph (with the marks drawn in) and its
// drawings as PNG pictures inside it (data: URIs), so it needs no files.
#include <string>

#include "platform/application/DocumentPage.h"

std::string DocumentHtml(const TDocumentPage& Page);
