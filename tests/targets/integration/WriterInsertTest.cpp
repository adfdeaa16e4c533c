// Inserting into a real Writer document: plain text, readings and
// annotated words (which arrive as ruby), a selection replaced, the space
// before an insertion, the plain-text fallback, protected text, the fonts
// of readings and the styles an insertion leaves, and the round trip of an
// annotated word through an ODT file.
#include <QDomDocument>
#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/beans/XPropertyState.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/style/XStyle.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextDocument.hpp>

#include "platform/files/ZipArchive.h"
#include "targets/writer/uno/CharFormat.h"
#include "targets/writer/uno/UnoText.h"
#include "tests/support/OfficeFixture.h"

using namespace css;

namespace {

// An office that never takes the RTF.
class TRefusingTransfer : public TRtfTransfer {
public:
    bool Transfer(TWriterUno&, const QByteArray&) override { return false; }
};

class WriterInsertTest : public TOfficeTest {
protected:
    // A new visible Writer document the target is connected to.
    uno::Reference<frame::XModel> Connected()
    {
        const uno::Reference<frame::XModel> document = NewDocument();
        Activate(document);
        EXPECT_TRUE(m_app->ConnectTarget(false));
        return document;
    }
    // The formatting at the view cursor, for Western and Asian text.
    void FormatAtCursor(const uno::Reference<frame::XModel>& document, const char* face, float size, quint8 style)
    {
        TBWFont font;
        font.Name = QString::fromLatin1(face);
        font.Size = size;
        font.Style = style;
        SetFontProperties(uno::Reference<beans::XPropertySet>(View(document), uno::UNO_QUERY_THROW), font);
    }
    // Face, size, bold and italic as "face size style bits", of a font and
    // as the office reads them (Suffix "" for Western text, "Asian").
    static QString Described(const TBWFont& font)
    {
        return QStringLiteral("%1 %2 %3").arg(font.Name).arg(font.Size).arg(font.Style & (fsBold | fsItalic));
    }
    static QString Described(const uno::Reference<beans::XPropertySet>& properties, const char* suffix)
    {
        const auto get = [&](const char* name) {
            return properties->getPropertyValue(rtl::OUString::createFromAscii(name) +
                                                rtl::OUString::createFromAscii(suffix));
        };
        rtl::OUString face;
        float weight = 0;
        awt::FontSlant posture = awt::FontSlant_DONTKNOW;
        TBWFont font;
        get("CharFontName") >>= face;
        get("CharHeight") >>= font.Size;
        get("CharWeight") >>= weight;
        get("CharPosture") >>= posture;
        font.Name = FromOUString(face);
        font.Style = (weight == awt::FontWeight::BOLD ? fsBold : 0) | (posture == awt::FontSlant_ITALIC ? fsItalic : 0);
        return Described(font);
    }
    static uno::Reference<container::XNameAccess> CharacterStyles(const uno::Reference<frame::XModel>& document)
    {
        uno::Reference<style::XStyleFamiliesSupplier> supplier(document, uno::UNO_QUERY_THROW);
        return uno::Reference<container::XNameAccess>(
            supplier->getStyleFamilies()->getByName(rtl::OUString::createFromAscii("CharacterStyles")),
            uno::UNO_QUERY_THROW);
    }
    // The names of the document's user-defined character styles, sorted.
    static std::string UserCharacterStyles(const uno::Reference<frame::XModel>& document)
    {
        const uno::Reference<container::XNameAccess> styles = CharacterStyles(document);
        QStringList user;
        for (const rtl::OUString& name : styles->getElementNames())
            if (uno::Reference<style::XStyle>(styles->getByName(name), uno::UNO_QUERY_THROW)->isUserDefined())
                user.append(FromOUString(name));
        user.sort();
        return user.join(QStringLiteral(", ")).toStdString();
    }
    void InsertWord(const QString& chars, const QString& reading)
    {
        TBWFont font;
        font.Name = QStringLiteral("Noto Sans CJK SC");
        font.Size = 12;
        m_app->InsertAnnotatedWord(true, true, false, chars, reading, QString(), font, font, font, true, true);
    }
};

// The text:ruby elements of an ODT file's content.xml as "base|ruby", and
// the body's text.
void ReadOdt(const QString& path, QStringList& rubies, QString& text)
{
    TZipReader zip;
    ASSERT_TRUE(zip.Open(path));
    QByteArray content;
    ASSERT_TRUE(zip.ReadMember(zip.FindMember(QStringLiteral("content.xml")), content, 10'000'000));
    QDomDocument dom;
    ASSERT_TRUE(dom.setContent(content, true));
    const QString ns = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:text:1.0");
    const QDomNodeList list = dom.elementsByTagNameNS(ns, QStringLiteral("ruby"));
    for (int i = 0; i < list.size(); ++i) {
        const QDomElement ruby = list.at(i).toElement();
        rubies.append(ruby.firstChildElement(QStringLiteral("ruby-base")).text() + u'|' +
                      ruby.firstChildElement(QStringLiteral("ruby-text")).text());
    }
    text = dom.elementsByTagNameNS(ns, QStringLiteral("p")).at(0).toElement().text();
}

}  // namespace

TEST_F(WriterInsertTest, TextReadingsAndWordsArriveWithTheirSpaces)
{
    const uno::Reference<frame::XModel> document = Connected();
    // At the start of the text no space; after Latin letters one; after an
    // opening bracket none.
    InsertWord(QStringLiteral("你好"), QStringLiteral("nǐ hǎo"));
    m_app->InsertText(QStringLiteral("ab"), TBWFont());
    m_app->InsertReading(QStringLiteral("shì"), TBWFont(), true);
    m_app->InsertText(QStringLiteral(" ("), TBWFont());
    InsertWord(QStringLiteral("世界"), QStringLiteral("shì jiè"));
    EXPECT_EQ(DocumentText(document), QStringLiteral("你好ab shì (世界"));
    const QList<TRubyText> rubies = DocumentRubies(document);
    ASSERT_EQ(rubies.size(), 2);
    EXPECT_EQ(rubies[0].Base + u'|' + rubies[0].Ruby, QStringLiteral("你好|nǐ hǎo"));
    EXPECT_EQ(rubies[1].Base + u'|' + rubies[1].Ruby, QStringLiteral("世界|shì jiè"));

    // A selection is replaced by what comes in.
    Select(document, 2, 4);
    ASSERT_EQ(Selected(document), QStringLiteral("ab"));
    m_app->InsertText(QStringLiteral("XY"), TBWFont());
    EXPECT_EQ(DocumentText(document), QStringLiteral("你好XY shì (世界"));

    // A transfer the office refuses: the plain text, in place of the
    // selection; and nothing left in the buffer.
    m_app->SetRtfTransfer(std::make_unique<TRefusingTransfer>());
    Select(document, 2, 4);
    InsertWord(QStringLiteral("中"), QStringLiteral("zhōng"));
    EXPECT_EQ(DocumentText(document), QStringLiteral("你好 中 shì (世界"));
    EXPECT_TRUE(m_app->Builder.PlainText.isEmpty());
    // Nothing that can go in: false, the buffer and the selection kept.
    Select(document, 0, 2);
    m_app->ResetBuffer();
    m_app->Builder.AppendRtf("{\\b}");
    EXPECT_FALSE(m_app->CommitBuffer());
    EXPECT_EQ(m_app->Builder.RtfBody, QByteArray("{\\b}"));
    EXPECT_EQ(Selected(document), QStringLiteral("你好"));
    CloseDocument(document);
}

// What arrives is in the chosen face, size, bold and italic, whatever the
// text at the insertion point is in: the characters of a ruby as much as a
// plain run (Writer takes a run's \f for Western text only, bold and italic
// that a run does not switch off from the text before it, and nothing of
// what a phonetic guide sends).
TEST_F(WriterInsertTest, WhatArrivesLooksAsChosen)
{
    const struct {
        const char* Name;
        quint8 Before, Chosen;
    } cases[] = {
        {"plain words after bold italic text", fsBold | fsItalic, 0},
        {"bold italic words after plain text", 0, fsBold | fsItalic},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const uno::Reference<frame::XModel> document = Connected();
        const uno::Reference<beans::XPropertySet> view(View(document), uno::UNO_QUERY_THROW);
        FormatAtCursor(document, "Noto Sans Mono CJK SC", 10, c.Before);
        Type(document, QStringLiteral("text 前"));
        View(document)->collapseToEnd();
        TBWFont font;
        font.Name = QStringLiteral("Noto Serif CJK SC");
        font.Size = 14;
        font.Style = c.Chosen;
        m_app->InsertAnnotatedWord(true, true, false, QStringLiteral("你好"), QStringLiteral("nǐ hǎo"), QString(),
                                   font, font, font, true, true);
        m_app->InsertText(QStringLiteral("中"), font);
        ASSERT_EQ(DocumentText(document), QStringLiteral("text 前 你好中"));
        ASSERT_EQ(DocumentRubies(document).size(), 1);
        // The ruby's characters, then the plain run.
        for (const int from : {7, 9}) {
            SCOPED_TRACE(from);
            Select(document, from, from + (from == 7 ? 2 : 1));
            EXPECT_EQ(Described(view, "Asian"), Described(font));
        }
        CloseDocument(document);
    }
}

// The readings over inserted words are drawn in the face, size, bold,
// italic and colour of their font, whatever the text at the insertion point is in,
// through one style that every insertion reuses and sets to its reading's
// font (so each is read back just after its insertion): Writer's import of
// a phonetic guide gives each reading a style of its own ("ListLabel N"),
// setting a size only.
TEST_F(WriterInsertTest, ReadingsTakeTheirFontAndLeaveNoStrayStyles)
{
    const uno::Reference<frame::XModel> document = Connected();
    const uno::Reference<beans::XPropertySet> view(View(document), uno::UNO_QUERY_THROW);
    FormatAtCursor(document, "DejaVu Serif", 20, fsBold | fsItalic);
    Type(document, QStringLiteral("abc "));
    View(document)->collapseToEnd();
    const std::string before = UserCharacterStyles(document);

    TBWFont chars;
    chars.Name = QStringLiteral("Noto Sans CJK SC");
    chars.Size = 14;
    TBWFont plain;
    plain.Name = QStringLiteral("DejaVu Sans");
    plain.Size = 10;
    plain.Color = 0x0000FF;   // red, as the Options' reading row has it
    TBWFont strong = plain;
    strong.Size = 12;
    strong.Style = fsBold | fsItalic;
    strong.Color = AutomaticColor;
    const TBWFont readings[] = {plain, plain, strong, plain, plain};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const TBWFont& font = readings[i];
        View(document)->gotoEnd(false);
        m_app->InsertAnnotatedWord(true, true, false, QStringLiteral("学生"), QStringLiteral("xuésheng"), QString(),
                                   chars, font, font, true, true);
        Select(document, 4 + 3 * i, 6 + 3 * i);
        rtl::OUString styleName;
        view->getPropertyValue(rtl::OUString::createFromAscii("RubyCharStyleName")) >>= styleName;
        EXPECT_EQ(FromOUString(styleName).toStdString(), ReadingStyle);
        const uno::Reference<beans::XPropertySet> style(CharacterStyles(document)->getByName(styleName),
                                                        uno::UNO_QUERY_THROW);
        const uno::Reference<beans::XPropertyState> state(style, uno::UNO_QUERY_THROW);
        // Set by the style itself, not left to the characters' formatting.
        for (const char* property : {"CharFontName", "CharHeight", "CharWeight", "CharPosture", "CharFontNameAsian",
                                     "CharHeightAsian", "CharWeightAsian", "CharPostureAsian"})
            EXPECT_EQ(state->getPropertyState(rtl::OUString::createFromAscii(property)),
                      beans::PropertyState_DIRECT_VALUE)
                    << property;
        EXPECT_EQ(Described(style, ""), Described(font));
        EXPECT_EQ(Described(style, "Asian"), Described(font));
        // The reading's colour too: red, or the office's automatic colour.
        sal_Int32 color = 0;
        style->getPropertyValue(rtl::OUString::createFromAscii("CharColor")) >>= color;
        EXPECT_EQ(color, font.Color == AutomaticColor ? -1 : 0xFF0000);
    }
    ASSERT_EQ(DocumentText(document), QStringLiteral("abc 学生 学生 学生 学生 学生"));
    ASSERT_EQ(DocumentRubies(document).size(), 5);
    // No style of the insertions' own, none of the import's.
    EXPECT_EQ(UserCharacterStyles(document), before);
    CloseDocument(document);
}

TEST_F(WriterInsertTest, ProtectedTextIsNeverLost)
{
    const uno::Reference<frame::XModel> document = Connected();
    Type(document, QStringLiteral("keep"));
    // The text in a protected section.
    uno::Reference<lang::XMultiServiceFactory> factory(document, uno::UNO_QUERY_THROW);
    uno::Reference<text::XTextContent> section(
        factory->createInstance(rtl::OUString::createFromAscii("com.sun.star.text.TextSection")), uno::UNO_QUERY_THROW);
    const uno::Reference<text::XTextViewCursor> view = View(document);
    view->gotoStart(false);
    view->gotoEnd(true);
    view->getText()->insertTextContent(uno::Reference<text::XTextRange>(view.get()), section, true);
    uno::Reference<beans::XPropertySet>(section, uno::UNO_QUERY_THROW)
        ->setPropertyValue(rtl::OUString::createFromAscii("IsProtected"), uno::Any(true));
    ASSERT_TRUE(DocumentText(document).contains(QStringLiteral("keep")));
    // Writer takes the RTF beside the protected text; the plain text of
    // a refused transfer does not go in at all.
    for (bool refuse : {false, true}) {
        SCOPED_TRACE(refuse);
        if (refuse)
            m_app->SetRtfTransfer(std::make_unique<TRefusingTransfer>());
        Select(document, 0, 4);
        m_app->InsertText(QStringLiteral("new"), TBWFont());
        EXPECT_TRUE(DocumentText(document).contains(QStringLiteral("keep"))) << DocumentText(document).toStdString();
    }
    EXPECT_FALSE(m_app->Builder.PlainText.isEmpty());
    CloseDocument(document);
}

TEST_F(WriterInsertTest, AnAnnotatedWordSurvivesARoundTripThroughODT)
{
    const struct {
        const char* Name;
        QString Chars, Reading;
    } cases[] = {
        {"mandarin", QStringLiteral("你好"), QStringLiteral("nǐ hǎo")},
        {"cantonese", QStringLiteral("廣東話"), QStringLiteral("gwóng dūng wá")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const uno::Reference<frame::XModel> document = Connected();
        InsertWord(c.Chars, c.Reading);
        m_app->InsertText(QStringLiteral(" after"), TBWFont());
        const QString path = m_dir.filePath(QString::fromLatin1(c.Name) + QStringLiteral(".odt"));
        uno::Sequence<beans::PropertyValue> args(1);
        args.getArray()[0].Name = rtl::OUString::createFromAscii("FilterName");
        args.getArray()[0].Value <<= rtl::OUString::createFromAscii("writer8");
        uno::Reference<frame::XStorable>(document, uno::UNO_QUERY_THROW)
            ->storeToURL(ToOUString(QUrl::fromLocalFile(path).toString()), args);
        CloseDocument(document);

        const uno::Reference<frame::XModel> loaded = LoadDocument(path);
        EXPECT_EQ(DocumentText(loaded), c.Chars + QStringLiteral(" after"));
        const QList<TRubyText> rubies = DocumentRubies(loaded);
        ASSERT_EQ(rubies.size(), 1);
        EXPECT_EQ(rubies[0].Base, c.Chars);
        EXPECT_EQ(rubies[0].Ruby, c.Reading);
        CloseDocument(loaded);

        QStringList odtRubies;
        QString text;
        ReadOdt(path, odtRubies, text);
        EXPECT_EQ(odtRubies, QStringList{c.Chars + u'|' + c.Reading});
        EXPECT_TRUE(text.endsWith(QStringLiteral(" after"))) << text.toStdString();
    }
}
