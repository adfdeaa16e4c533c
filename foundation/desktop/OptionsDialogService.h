#pragma once
// The options dialog belongs to the main window; code below it opens the
// dialog through this service. Until the main window installs the real one
// (and in tests) a null service answers and opens nothing.

// The page index of the options dialog's "Other" page, where the names and
// letters of the two user flags are edited.
constexpr int OptionsPageOther = 4;
// The pages the Document Conversion dialog's Options... button opens: the
// general page for Reformat only, else the conversion page.
constexpr int OptionsPageGeneral = 0;
constexpr int OptionsPageConversion = 1;

class TOptionsDialogService {
public:
    virtual ~TOptionsDialogService() = default;
    // Shows the options dialog modally on the page with that index (the
    // first page when out of range) and returns when it is closed; its
    // changes are then in the settings store.
    virtual void ShowOptionsDialog(int TabIndex) = 0;
};

// Installs service (not owned); nullptr restores the null service.
void SetOptionsDialogService(TOptionsDialogService* Service);
TOptionsDialogService& OptionsDialogService();
