/*
 * Defines the one shared string; it starts out empty.
 */
#include "document/export/LastCopiedText.h"

QString LastCopiedText;
