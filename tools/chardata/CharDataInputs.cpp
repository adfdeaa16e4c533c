/*
 * Loads the source files into strings and, as a separate step, parses those strings into the
 * structures the builder uses. Because parsing touches no files, texts from elsewhere can go
 * through the same path.
 */
#include "tools/chardata/CharDataInputs.h"

#include <QDir>
#include <QFile>

namespace {

bool ReadUtf8File(const QString& path, QString& text, QStringList& missing)
{
    QFile file(path);
    // An unset path counts as missing too, and text is left as it was on failure.
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        missing.append(QDir::toNativeSeparators(path));
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

} // namespace

bool ReadSourceFiles(const TCharDataSourceFiles& files, TCharDataSourceTexts& texts,
                     QStringList& missing)
{
    const QDir unihan(files.UnihanFolder);
    // Pairs each path with the field it fills, so a further source file needs one more row here
    // and a parse step in ParseSourceTexts.
    const struct { QString Path; QString* Text; } sources[] = {
        {unihan.filePath("Unihan_Readings.txt"), &texts.UnihanReadings},
        {unihan.filePath("Unihan_Variants.txt"), &texts.UnihanVariants},
        {unihan.filePath("Unihan_IRGSources.txt"), &texts.UnihanIRGSources},
        {unihan.filePath("Unihan_DictionaryLikeData.txt"), &texts.UnihanDictionaryLikeData},
        {files.RadicalsFile, &texts.Radicals},
        {files.CedictFile, &texts.Cedict},
        {files.CantoneseWordsFile, &texts.CantoneseWords},
        {files.CantoneseCharsFile, &texts.CantoneseChars},
        {files.JiebaFile, &texts.Jieba},
    };
    // The caller's list may already hold names, so success means that this call added none. The
    // loop ignores single results in order to report all unreadable files at once.
    const qsizetype before = missing.size();
    for (const auto& source : sources)
        ReadUtf8File(source.Path, *source.Text, missing);
    return missing.size() == before;
}

TCharDataInputs ParseSourceTexts(const TCharDataSourceTexts& texts)
{
    TCharDataInputs inputs;
    // The four texts fill the same map, so one character's entry gathers its readings, variants
    // and stroke data.
    for (const QString* unihan : {&texts.UnihanReadings, &texts.UnihanVariants,
                                  &texts.UnihanIRGSources, &texts.UnihanDictionaryLikeData})
        ReadUnihanText(*unihan, inputs.Unihan);
    inputs.Radicals = ReadRadicalsText(texts.Radicals);
    inputs.Cedict = ReadCedictText(texts.Cedict);
    inputs.CantoneseWords = ReadCantoneseWordsText(texts.CantoneseWords);
    inputs.CantoneseChars = ReadCantoneseCharsText(texts.CantoneseChars);
    inputs.CharCounts = ReadJiebaText(texts.Jieba);
    return inputs;
}
