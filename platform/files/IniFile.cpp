/*
 * Parses ini lines into an ordered list of sections and entries, answers queries from that list
 * and writes it back whole. Reads and writes work on memory alone until UpdateFile turns the image
 * into lines and replaces the file. Lookups go through FindSection and FindEntry, which take the
 * first match without regard to case. Comments and blank lines are not kept in the image, so
 * saving a file drops them.
 */
#include "platform/files/IniFile.h"

#include <QFileInfo>
#include <QLocale>

#include <cmath>

#include "platform/values/IntegerText.h"
#include "platform/files/TextFile.h"
#include "platform/text/Translation.h"

namespace {

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The section name of a trimmed line "[name]", or a null text.
QString SectionHeaderName(const QString& trimmed)
{
    if (trimmed.size() >= 2 && trimmed.startsWith(u'[') && trimmed.endsWith(u']'))
        return trimmed.mid(1, trimmed.size() - 2).trimmed();
    return QString();
}

// Kept apart from SectionHeaderName because "[]" is a header with an empty name, which the name
// alone would not tell from an ordinary line.
bool IsSectionHeader(const QString& trimmed)
{
    return trimmed.size() >= 2 && trimmed.startsWith(u'[') && trimmed.endsWith(u']');
}

} // namespace

TBWIniFile::TBWIniFile(const QString& fileName) : m_fileName(fileName)
{
    if (!QFileInfo::exists(fileName))
        return;
    QStringList lines;
    if (ReadTextFileLines(fileName, lines))
        SetStrings(lines);
    else
        m_unreadFile = true;
}

TBWIniFile::TEntry TBWIniFile::ParseLine(const QString& line)
{
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0)
        return {line, QString(), false};
    // Only the first '=' splits: "a = b=c" gives key "a" and value "b=c".
    return {line.left(eq).trimmed(), line.mid(eq + 1).trimmed(), true};
}

void TBWIniFile::SetStringsUntilLine(const QStringList& lines, const QString& stopLine)
{
    const qsizetype stop = lines.indexOf(stopLine);
    SetStrings(stop < 0 ? lines : lines.first(stop));
    // Set after SetStrings, whose Clear resets the index to -1. An absent stop line also leaves
    // -1, and then all lines are read.
    m_stopLineIndex = int(stop);
}

void TBWIniFile::SetStrings(const QStringList& lines, const QString& stopSection)
{
    Clear();
    TSection* current = nullptr;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (IsSectionHeader(line)) {
            const QString name = SectionHeaderName(line);
            if (!stopSection.isEmpty() && SameName(name, stopSection)) {
                m_stopLineIndex = i;
                return;
            }
            // A repeated header continues the earlier section: "[A]", "x=1", "[B]", "[a]", "y=2"
            // leaves both x and y in A, and saving writes them together.
            current = FindSection(name);
            if (!current)
                current = &AddSection(name);
            continue;
        }
        if (current)   // lines before the first section belong to none
            current->Entries.append(ParseLine(line));
    }
}

QStringList TBWIniFile::GetStrings() const
{
    QStringList lines;
    for (const TSection& section : m_sections) {
        lines.append(QLatin1Char('[') + section.Name + QLatin1Char(']'));
        for (const TEntry& entry : section.Entries)
            lines.append(entry.HasValue ? entry.Key + QLatin1Char('=') + entry.Value : entry.Key);
        // The blank line is only for layout; SetStrings skips it on the next read.
        lines.append(QString());
    }
    return lines;
}

void TBWIniFile::Clear()
{
    m_sections.clear();
    m_stopLineIndex = -1;
}

bool TBWIniFile::UpdateFile()
{
    m_lastError.clear();
    if (m_fileName.isEmpty()) {
        m_lastError = QStringLiteral("No file name");
        return false;
    }
    // Clear and SetStrings do not lift this block; SetFileName does, even when given the same
    // name.
    if (m_unreadFile) {
        m_lastError = _("The file could not be read, so it is left as it is.");
        return false;
    }
    return WriteTextFileLines(m_fileName, GetStrings(), &m_lastError);
}

const TBWIniFile::TSection* TBWIniFile::FindSection(const QString& name) const
{
    for (const TSection& section : m_sections)
        if (SameName(section.Name, name))
            return &section;
    return nullptr;
}

TBWIniFile::TSection* TBWIniFile::FindSection(const QString& name)
{
    return const_cast<TSection*>(std::as_const(*this).FindSection(name));
}

// The reference points into m_sections and holds only until that list changes again, so callers
// use it at once.
TBWIniFile::TSection& TBWIniFile::AddSection(const QString& name)
{
    m_sections.append({name, {}});
    return m_sections.last();
}

const TBWIniFile::TEntry* TBWIniFile::FindEntry(const QString& section, const QString& key) const
{
    const TSection* found = FindSection(section);
    if (!found)
        return nullptr;
    // Lines without '=' are passed over even if their text equals the key. Of duplicate keys the
    // first one counts.
    for (const TEntry& entry : found->Entries)
        if (entry.HasValue && SameName(entry.Key, key))
            return &entry;
    return nullptr;
}

bool TBWIniFile::SectionExists(const QString& section) const
{
    const TSection* found = FindSection(section);
    // A bare header does not count as an existing section, although ReadSections lists it and
    // GetStrings writes it.
    return found && !found->Entries.isEmpty();
}

bool TBWIniFile::ValueExists(const QString& section, const QString& key) const
{
    return FindEntry(section, key) != nullptr;
}

QStringList TBWIniFile::ReadSections() const
{
    QStringList names;
    for (const TSection& section : m_sections)
        names.append(section.Name);
    return names;
}

QStringList TBWIniFile::ReadSection(const QString& section) const
{
    QStringList keys;
    if (const TSection* found = FindSection(section))
        for (const TEntry& entry : found->Entries)
            if (entry.HasValue)
                keys.append(entry.Key);
    return keys;
}

QStringList TBWIniFile::ReadSectionValues(const QString& section) const
{
    QStringList lines;
    if (const TSection* found = FindSection(section))
        for (const TEntry& entry : found->Entries)
            lines.append(entry.HasValue ? entry.Key + QLatin1Char('=') + entry.Value : entry.Key);
    return lines;
}

QString TBWIniFile::ReadString(const QString& section, const QString& key, const QString& defaultValue) const
{
    const TEntry* entry = FindEntry(section, key);
    // WriteString stores values untrimmed, so trimming here gives the same answer before and after
    // a save and reload.
    return entry ? entry->Value.trimmed() : defaultValue;
}

int TBWIniFile::ReadInteger(const QString& section, const QString& key, int defaultValue) const
{
    const TEntry* entry = FindEntry(section, key);
    return entry ? StrToIntDef(entry->Value.trimmed(), defaultValue) : defaultValue;
}

bool TBWIniFile::ReadBool(const QString& section, const QString& key, bool defaultValue) const
{
    // The default travels as 1 or 0, so a word such as "true", which is no integer, gives the
    // default.
    return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

double TBWIniFile::ReadFloat(const QString& section, const QString& key, double defaultValue) const
{
    const TEntry* entry = FindEntry(section, key);
    if (!entry)
        return defaultValue;
    QString text = entry->Value.trimmed();
    // "2,5" reads as 2.5, but "1,234.5" becomes "1.234.5", fails to convert and gives the default.
    text.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    // The conversion accepts texts such as "inf" and "nan", so a finite result is checked
    // separately.
    return ok && std::isfinite(value) ? value : defaultValue;
}

void TBWIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    TSection* found = FindSection(section);
    if (!found)
        found = &AddSection(section);
    for (TEntry& entry : found->Entries) {
        if (entry.HasValue && SameName(entry.Key, key)) {
            // Only the value changes; the entry keeps its place and the key its first spelling.
            entry.Value = value;
            return;
        }
    }
    found->Entries.append({key, value, true});
}

void TBWIniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    WriteString(section, key, QString::number(value));
}

void TBWIniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void TBWIniFile::WriteFloat(const QString& section, const QString& key, double value)
{
    WriteString(section, key, FloatToText(value));
}

QString TBWIniFile::FloatToText(double value)
{
    // Fifteen digits write 0.1 as "0.1" but may not bring back each double bit for bit. Large
    // values take an exponent, such as "1e+20", which ReadFloat accepts.
    return QString::number(value, 'g', 15);
}

void TBWIniFile::AppendLine(const QString& section, const QString& line)
{
    TSection* found = FindSection(section);
    if (!found)
        found = &AddSection(section);
    // No search for an existing key is made: appending "k=2" after "k=1" keeps both lines, and
    // reads still find 1.
    found->Entries.append(ParseLine(line));
}

void TBWIniFile::EraseSection(const QString& section)
{
    for (qsizetype i = 0; i < m_sections.size(); ++i) {
        if (SameName(m_sections[i].Name, section)) {
            // One removal is enough, because sections are added only after a search for the name
            // fails.
            m_sections.removeAt(i);
            return;
        }
    }
}

void TBWIniFile::DeleteKey(const QString& section, const QString& key)
{
    TSection* found = FindSection(section);
    if (!found)
        return;
    for (qsizetype i = 0; i < found->Entries.size(); ++i) {
        if (found->Entries[i].HasValue && SameName(found->Entries[i].Key, key)) {
            // Only the first match goes; a later duplicate of the key then becomes the one that
            // reads find.
            found->Entries.removeAt(i);
            return;
        }
    }
}
