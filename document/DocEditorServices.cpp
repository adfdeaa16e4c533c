/*
 * Keeps one process-wide pointer to the editor services, never null, so that the accessor can
 * return a reference unchecked.
 */
#include "document/DocEditorServices.h"

namespace {

// The base class does nothing.
TDocEditorServices NullServices;
TDocEditorServices* CurrentServices = &NullServices;

} // namespace

void SetDocEditorServices(TDocEditorServices* Services)
{
    CurrentServices = Services ? Services : &NullServices;
}

TDocEditorServices& DocEditorServices()
{
    return *CurrentServices;
}
