#include "dictionary/ReadingLinks.h"

// Until the settings and the romanization code are available: tone
// changes off, Yale, byte order and the stored forms as they are.
int YiBuTonesSetting()
{
    return 0;
}

quint8 LastCantoneseScheme()
{
    return 21;
}

int CompareStoredReadings(QByteArrayView A, QByteArrayView B)
{
    const int r = A.compare(B);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

void RenderMandarinReading(const QString& Stored, quint8, QString& Text)
{
    Text = Stored;
}

void RenderCantoneseReading(const QString& Stored, quint8, QString& Text)
{
    Text = Stored;
}
