/*
 * Hands the settings file's move on; registering the folder does nothing.
 */
#include "shell/startup/DataMigration.h"

#include "foundation/settings/DataFolders.h"

void MigrateDataFiles()
{
    MoveSettingsFileToUserFolder();
}

void RegisterAppFolder() {}
