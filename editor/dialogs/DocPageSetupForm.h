#pragma once
// The "Page Setup" dialog over the current document's page layout.

// True when the user pressed OK and the page layout was written; false on
// Cancel.
bool PageSetupDialog();
