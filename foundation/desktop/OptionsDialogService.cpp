/*
 * Hands out the current service through a pointer that is never null: it starts at the null
 * service, and installing nullptr restores that.
 */
#include "foundation/desktop/OptionsDialogService.h"

namespace {

class TNullOptionsDialogService : public TOptionsDialogService {
public:
    void ShowOptionsDialog(int) override {}
};

TNullOptionsDialogService NullService;
TOptionsDialogService* CurrentService = &NullService;

}  // namespace

void SetOptionsDialogService(TOptionsDialogService* Service)
{
    CurrentService = Service ? Service : &NullService;
}

TOptionsDialogService& OptionsDialogService()
{
    return *CurrentService;
}
