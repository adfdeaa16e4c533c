#pragma once
// The word processor's name as the installed office states it, for the
// menus and questions that offer it: Debian's office says "LibreOffice",
// an older one "OpenOffice.org". The office's program folder holds
// bootstraprc, whose ProductKey is the product's name and version
// ("LibreOffice 7.4").
#include <QString>

// The product's name from the bootstraprc in ProgramFolder, without its
// version; empty when the file or the key is missing.
QString OfficeProductNameIn(const QString& ProgramFolder);

// The folder of the office soffice on the PATH belongs to (soffice is
// a link into it); empty when there is no soffice.
QString OfficeProgramFolder();

// "<product> Writer" for the office soffice on the PATH belongs to;
// "LibreOffice Writer", the office the program is made for, where no
// office states a name.
QString OfficeWriterName();
