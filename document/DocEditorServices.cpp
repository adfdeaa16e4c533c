#include "document/DocEditorServices.h"

namespace {

class TNullDocEditorServices : public TDocEditorServices {
public:
    void RefreshViews(int, bool, bool) override {}
};

TNullDocEditorServices NullServices;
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
