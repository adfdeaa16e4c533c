// A fixture of the engine-includes check: an engine source with a Qt
// Widgets header beside an allowed one.
#include <QMessageBox>
#include <QString>
