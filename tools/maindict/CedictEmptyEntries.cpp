#include "tools/maindict/CedictEmptyEntries.h"

namespace {

struct TPrefixLabel {
    QStringView Prefix;
    QStringView Label;
};

// The prefixes the import drops definitions by, with their labels.
constexpr TPrefixLabel PrefixLabels[] = {
    {u"CL:", u"classifier"},          {u"classifier for ", u"classifier"},
    {u"erhua variant of ", u"erhua variant"},
    {u"variant of ", u"variant"},     {u"variant for ", u"variant"},   {u"variation of ", u"variant"},
    {u"abbr. for ", u"abbr."},        {u"abbreviation for ", u"abbr."},
    {u"see also: ", u"see also"},     {u"see also:", u"see also"},      {u"see also ", u"see also"},
    {u"also written ", u"also written"}, {u"(also written ", u"also written"},
    {u"same as ", u"same as"},
};

// What follows the prefix, as the label's text.
QString ReferredText(const QString& text, QStringView prefix)
{
    QString rest = text.mid(prefix.size()).trimmed();
    if (prefix.startsWith(u'(') && rest.endsWith(u')'))
        rest.chop(1);
    // "also written as X": the label says it.
    if (prefix.contains(u"written") && rest.size() > 3 && rest.startsWith(QLatin1String("as "), Qt::CaseInsensitive))
        rest = rest.mid(3);
    // CL: lists its classifiers with bare commas.
    if (prefix == u"CL:")
        rest.replace(QLatin1String("],"), QLatin1String("], "));
    return rest.trimmed();
}

} // namespace

QString RescuedDefinition(const QString& Definition, QString& Label)
{
    Label.clear();
    const QString text = Definition.simplified();
    for (const TPrefixLabel& entry : PrefixLabels) {
        if (!text.startsWith(entry.Prefix, Qt::CaseInsensitive))
            continue;
        Label = entry.Label.toString();
        const QString rest = ReferredText(text, entry.Prefix);
        return rest.isEmpty() ? QString() : u'(' + Label + QStringLiteral(") ") + rest;
    }
    return QString();
}
