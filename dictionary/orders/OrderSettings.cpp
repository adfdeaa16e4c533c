#include "dictionary/orders/OrderSettings.h"

#include <QLocale>

#include "foundation/settings/Options.h"

namespace {

// Sidney Lau and Jyutping readings are listed in their own spelling; the
// other Cantonese schemes sort by the stored Yale form.
constexpr quint8 FirstRespelledCantoneseScheme = 24;

} // namespace

TOrderSettings HeadwordOrderSettings(int Order)
{
    TOrderSettings settings;
    if (Order == soPinyin) {
        settings.YiBuTones = GetOptions()->YiBuTones;
    } else if (Order == soCantonese) {
        const quint8 last = GetOptions()->LastCantRomScheme;
        settings.CantoneseScheme = last >= FirstRespelledCantoneseScheme ? last : 0;
    }
    return settings;
}

TOrderSettings DefinitionOrderSettings(int Order)
{
    TOrderSettings settings;
    // The keys are collated in the default locale (see TLocaleCollator).
    if (Order == dsoSortKey)
        settings.Collation = QLocale().name();
    return settings;
}
