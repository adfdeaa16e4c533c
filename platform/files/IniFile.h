#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// An ini file held in memory, the form of the settings file and of the
// document file's header.
//
// - A line "[name]" opens a section; "key=value" lines belong to it. Lines
//   are trimmed; empty lines and lines beginning with ';' are skipped; key
//   and value are split at the first '=' and trimmed. A line without '='
//   is kept as it stands (listed by ReadSectionValues and written back) but
//   has no key.
// - Section and key names match without regard to case; sections and keys
//   keep the order and spelling in which they were first written.
// - Values are raw (no quoting or escaping).
// - Integers are read in decimal or in hexadecimal behind '$', '0x' or
//   '0X'; an absent, empty or malformed value gives the default. Booleans
//   are integers: written as 1 and 0, any non-zero value reads as true.
// - A section exists only while it holds at least one line.
// - The image is written whole (UpdateFile) as UTF-8 with a byte-order mark
//   and CR LF line ends, each section followed by an empty line; the file is
//   replaced atomically and a failure is reported.
class TBWIniFile {
public:
    TBWIniFile() = default;
    // Reads the file when it exists; a missing or unreadable file gives an
    // empty image. The name is kept for UpdateFile. A file that exists but
    // cannot be read is never replaced by this image (UpdateFile fails), so
    // that what it holds is not lost to the defaults.
    explicit TBWIniFile(const QString& fileName);

    const QString& FileName() const { return m_fileName; }
    void SetFileName(const QString& fileName)
    {
        m_fileName = fileName;
        m_unreadFile = false;
    }

    // Replaces the image by the lines. When stopSection is given, reading
    // ends at the line that opens that section (it and the lines after it
    // are left out; StopLineIndex tells where it stood, -1 when absent).
    void SetStrings(const QStringList& lines, const QString& stopSection = QString());
    // Like SetStrings, but reading ends at the first line that equals
    // stopLine character for character (untrimmed, case-sensitive), so that
    // raw lines after it never open sections however they look.
    void SetStringsUntilLine(const QStringList& lines, const QString& stopLine);
    QStringList GetStrings() const;
    int StopLineIndex() const { return m_stopLineIndex; }
    void Clear();

    // Writes the whole image to FileName. On failure returns false;
    // LastError then describes it.
    bool UpdateFile();
    const QString& LastError() const { return m_lastError; }

    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    QStringList ReadSections() const;
    // The key names of a section, in file order.
    QStringList ReadSection(const QString& section) const;
    // The section's lines ("key=value", or the line itself for a line
    // without '='), in file order.
    QStringList ReadSectionValues(const QString& section) const;

    QString ReadString(const QString& section, const QString& key, const QString& defaultValue) const;
    int ReadInteger(const QString& section, const QString& key, int defaultValue) const;
    bool ReadBool(const QString& section, const QString& key, bool defaultValue) const;
    // Floats are written with '.' whatever the locale, in the general form
    // with up to 15 significant digits; '.' and ',' both read as the decimal
    // separator. A value that does not convert, or is not finite, gives the
    // default.
    double ReadFloat(const QString& section, const QString& key, double defaultValue) const;

    void WriteString(const QString& section, const QString& key, const QString& value);
    void WriteInteger(const QString& section, const QString& key, int value);
    void WriteBool(const QString& section, const QString& key, bool value);
    void WriteFloat(const QString& section, const QString& key, double value);
    static QString FloatToText(double value);
    // Appends a line as it stands ("key=value", or a line without '=').
    void AppendLine(const QString& section, const QString& line);

    void EraseSection(const QString& section);
    void DeleteKey(const QString& section, const QString& key);

private:
    struct TEntry {
        QString Key;
        QString Value;
        bool HasValue = true;   // false: a line without '=' kept in Key
    };
    struct TSection {
        QString Name;
        QList<TEntry> Entries;
    };

    const TSection* FindSection(const QString& name) const;
    TSection* FindSection(const QString& name);
    TSection& AddSection(const QString& name);
    const TEntry* FindEntry(const QString& section, const QString& key) const;
    static TEntry ParseLine(const QString& line);

    QString m_fileName;
    QList<TSection> m_sections;
    int m_stopLineIndex = -1;
    QString m_lastError;
    bool m_unreadFile = false;   // FileName existed but could not be read
};
