#pragma once
// The paper of a page layout as Qt names it, for the PDF export and for
// printing: the four standard papers by name, the others in whole points.
#include <QPageSize>

#include "foundation/DocumentRecords.h"

// In its portrait form; the layout's orientation turns it.
QPageSize PdfPaper(const TBWPageLayout& Layout);
