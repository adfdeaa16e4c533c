// A form's texts through a small catalogue of our own: each text once, the
// tool tips, the ribbon's captions and the form's actions among them.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "foundation/ui/FormTranslation.h"
#include "platform/text/Translation.h"
#include "platform/widgets/RibbonBar.h"

namespace {

// A GNU .mo catalogue of messages (sorted by msgid, no hash table).
QByteArray MoCatalogue(const QMap<QByteArray, QByteArray>& messages)
{
    const quint32 count = quint32(messages.size());
    // The header is seven words of 4 bytes, 28 in all, and the table of originals follows it. A
    // table entry takes 8 bytes, a length and an offset. With 2 messages the translations' table
    // starts at 44 and the strings at 60.
    const quint32 originals = 28;
    const quint32 translations = originals + 8 * count;
    quint32 offset = translations + 8 * count;
    QByteArray head;
    QByteArray strings;
    // Appends the four bytes in the machine's own order; gettext tells the order from the first
    // word of the file.
    const auto word = [](QByteArray& to, quint32 value) { to.append(reinterpret_cast<const char*>(&value), 4); };
    // The hash table's size is given as 0, so gettext searches the sorted originals instead.
    for (quint32 value : {0x950412deu, 0u, count, originals, translations, 0u, offset})
        word(head, value);
    QByteArray ids;
    QByteArray texts;
    // QMap gives its keys in ascending order and its values in the order of their keys. The
    // translation of message i is therefore entry count + i, and the originals are sorted as the
    // search needs them.
    QList<QByteArray> all = messages.keys();
    all += messages.values();
    for (qsizetype i = 0; i < all.size(); ++i) {
        // The first count entries describe originals, the others translations. With 2 messages,
        // entry 2 is the first translation. The offset is counted from the start of the file.
        word(i < qsizetype(count) ? ids : texts, quint32(all[i].size()));
        word(i < qsizetype(count) ? ids : texts, offset);
        // The closing zero byte is stored but left out of the length, so the offset moves on by
        // the size plus one.
        strings += all[i] + '\0';
        offset += quint32(all[i].size()) + 1;
    }
    // The parts must be joined in this order, since the offsets above were worked out for it.
    return head + ids + texts + strings;
}

class FormTranslationTest : public ::testing::Test {
protected:
    // Every translation is also a message whose translation is "twice":
    // a text translated a second time shows it.
    void SetUp() override
    {
        // The entry with the empty msgid is the catalogue's own header, from which gettext learns
        // the charset.
        QMap<QByteArray, QByteArray> messages{{"", "Content-Type: text/plain; charset=UTF-8\n"}};
        for (const auto& [english, german] : kWords) {
            // No German text in the list is also an English one. A new pair must keep to that, or
            // one insert would overwrite the other.
            messages.insert(english, german);
            messages.insert(german, "twice");
        }
        // gettext looks for language/LC_MESSAGES/domain.mo below the locale folder, so xx here
        // must equal the value of LANGUAGE set below.
        const QString folder = m_locale.path() + QStringLiteral("/xx/LC_MESSAGES");
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile file(folder + QStringLiteral("/brushwell.mo"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(MoCatalogue(messages));
        file.close();
        // gettext reads LANGUAGE in any locale but plain "C".
        m_savedAll = qgetenv("LC_ALL");
        // The environment is set before the translation is installed, with the catalogue already
        // written and closed.
        qputenv("LC_ALL", "C.UTF-8");
        qputenv("LANGUAGE", "xx");
        InstallTranslation(m_locale.path());
    }

    void TearDown() override
    {
        qunsetenv("LANGUAGE");
        // qgetenv gives an empty array for an unset variable as well as for an empty one, and both
        // end up unset here.
        if (m_savedAll.isEmpty())
            qunsetenv("LC_ALL");
        else
            qputenv("LC_ALL", m_savedAll);
        // Points at a folder that does not exist, so that later tests do not read this catalogue.
        InstallTranslation(m_locale.path() + QStringLiteral("/none"));
    }

    static constexpr std::pair<const char*, const char*> kWords[] = {
        {"Page Setup", "Seite einrichten"}, {"Size", "Groesse"},       {"Find", "Suchen"},
        {"Finds the word", "Sucht das Wort"}, {"Home", "Start"},       {"Font", "Schrift"},
        {"Bold", "Fett"},                   {"Makes the text bold", "Macht den Text fett"},
        {"&File", "&Datei"},                {"Paragraph", "Absatz"},
    };
    QTemporaryDir m_locale;
    QByteArray m_savedAll;
};

TEST_F(FormTranslationTest, EveryTextOnceToolTipsRibbonCaptionsAndActions)
{
    QWidget form;
    form.setWindowTitle(QStringLiteral("Page Setup"));
    auto* layout = new QVBoxLayout(&form);
    layout->addWidget(new QLabel(QStringLiteral("Size")));
    auto* find = new QPushButton(QStringLiteral("Find"));
    find->setToolTip(QStringLiteral("Finds the word"));
    layout->addWidget(find);
    auto* untranslated = new QLabel(QStringLiteral("Not in the catalogue"));
    layout->addWidget(untranslated);

    auto* bold = new QAction(QStringLiteral("Bold"), &form);
    bold->setToolTip(QStringLiteral("Makes the text bold"));
    auto* paragraph = new QAction(QStringLiteral("Paragraph"), &form);   // its tip follows its text
    auto* fileMenu = new QMenu(QStringLiteral("&File"), &form);
    // The paragraph action is a child of the form, an entry of the menu and a button on the
    // ribbon. It can be reached by several ways and must still be translated once.
    fileMenu->addAction(paragraph);
    auto* ribbon = new TRibbonBar;
    layout->addWidget(ribbon);
    const int home = ribbon->AddPage(QStringLiteral("pgHome"), QStringLiteral("Home"));
    TRibbonGroup* font = ribbon->AddGroup(home, QStringLiteral("grpFont"), QStringLiteral("Font"), true);
    QToolButton* boldButton = font->AddButton(bold, rbsIcon);
    QToolButton* paragraphButton = font->AddButton(paragraph, rbsSmall);
    ribbon->SetApplicationMenu(fileMenu, QStringLiteral("&File"));

    // Called when the form is complete, with the ribbon, the menu and the actions in place.
    TranslateForm(&form);

    EXPECT_EQ(form.windowTitle(), QStringLiteral("Seite einrichten"));
    // findChild meets the Size label first, because it was added to the form before the other one.
    EXPECT_EQ(form.findChild<QLabel*>()->text(), QStringLiteral("Groesse"));
    EXPECT_EQ(find->text(), QStringLiteral("Suchen"));
    EXPECT_EQ(find->toolTip(), QStringLiteral("Sucht das Wort"));
    EXPECT_EQ(untranslated->text(), QStringLiteral("Not in the catalogue"));
    EXPECT_EQ(ribbon->PageCaption(home), QStringLiteral("Start"));
    EXPECT_EQ(font->Caption(), QStringLiteral("Schrift"));
    // The option button has no text of its own in the catalogue: its tip is the group's caption.
    EXPECT_EQ(font->OptionButton()->toolTip(), QStringLiteral("Schrift"));
    EXPECT_EQ(ribbon->ApplicationButton()->text(), QStringLiteral("&Datei"));
    EXPECT_EQ(bold->text(), QStringLiteral("Fett"));
    EXPECT_EQ(bold->toolTip(), QStringLiteral("Macht den Text fett"));
    // No tip was set, so QAction gives its text instead. Translating that answer as a tip of its
    // own would turn Absatz into "twice".
    EXPECT_EQ(paragraph->toolTip(), QStringLiteral("Absatz"));
    EXPECT_EQ(fileMenu->title(), QStringLiteral("&Datei"));
    // The buttons show their actions' texts, translated once.
    EXPECT_EQ(boldButton->toolTip(), QStringLiteral("Macht den Text fett"));
    EXPECT_EQ(paragraphButton->text(), QStringLiteral("Absatz"));
    EXPECT_EQ(paragraphButton->toolTip(), QStringLiteral("Absatz"));
}

}  // namespace
