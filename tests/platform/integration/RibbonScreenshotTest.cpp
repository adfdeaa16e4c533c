// A sample ribbon as the document editor will have it, shown on a real X
// server and saved as build/screenshots/ribbon.png (and, collapsed,
// ribbon-collapsed.png) for a person to look at. Runs under xvfb-run
// (tests/CMakeLists.txt).
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QSet>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "platform/widgets/RibbonBar.h"

namespace {

// A picture for the sample: a coloured tile with the caption's first letter.
QIcon Tile(const QString& caption, const QColor& color)
{
    QIcon icon;
    // One icon carries both sizes, so small and large buttons each get a picture drawn for them
    // instead of a scaled one.
    for (const int side : {16, 32}) {
        QPixmap picture(side, side);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(color);
        painter.setPen(color.darker(140));
        // The half-pixel offset puts the one-pixel outline on pixel centres, which keeps it sharp
        // with antialiasing on.
        painter.drawRoundedRect(QRectF(0.5, 0.5, side - 1, side - 1), side / 6.0, side / 6.0);
        painter.setPen(Qt::white);
        QFont font = painter.font();
        // The letter takes five eighths of the tile: 10 pixels of 16, 20 of 32.
        font.setPixelSize(side * 5 / 8);
        font.setBold(true);
        painter.setFont(font);
        painter.drawText(picture.rect(), Qt::AlignCenter, caption.left(1));
        icon.addPixmap(picture);
    }
    return icon;
}

// A window with a filled ribbon above an empty text editor. The constructor builds everything, and
// the test reaches the ribbon and two of its groups through the public pointers. The actions do
// nothing when triggered; they are there to be drawn.
class TSampleEditor : public QWidget {
public:
    TSampleEditor()
    {
        setWindowTitle(QStringLiteral("Ribbon sample"));
        auto* layout = new QVBoxLayout(this);
        // Without margins and spacing the ribbon reaches the window's edges and touches the
        // editor, as in a real main window.
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        Ribbon = new TRibbonBar(this);
        layout->addWidget(Ribbon);
        // The stretch of 1 gives the editor the height the ribbon does not need, so a collapsed
        // ribbon leaves it more room.
        layout->addWidget(new QTextEdit(this), 1);

        auto* fileMenu = new QMenu(this);
        fileMenu->addAction(Make("New"));
        fileMenu->addAction(Make("Open..."));
        fileMenu->addAction(Make("Save"));
        Ribbon->SetApplicationMenu(fileMenu, QStringLiteral("File"));
        Ribbon->SetHelpAction(Make("Help", QColor(0x2a, 0x7a, 0xd5)));
        // The order of these calls sets the page numbers: Home is added first, Page Layout second,
        // and the test later selects the latter as page 1.
        FillHome();
        FillPageLayout();
        // This page stays without groups; it only adds a third tab.
        Ribbon->AddPage(QStringLiteral("pgView"), QStringLiteral("View"));
    }

    TRibbonBar* Ribbon;
    // Null until FillHome runs in the constructor. The test compares the geometry of these two
    // neighbours.
    TRibbonGroup* Clipboard = nullptr;
    TRibbonGroup* Font = nullptr;

private:
    // The action belongs to the editor and is deleted with it. Captions are read as Latin-1, so
    // they must stay within that set.
    QAction* Make(const char* caption, const QColor& color = QColor(0x4f, 0x81, 0xbd), bool checkable = false)
    {
        auto* action = new QAction(Tile(QString::fromLatin1(caption), color), QString::fromLatin1(caption), this);
        action->setCheckable(checkable);
        return action;
    }

    // The menu is owned by the editor, and its entries have neither pictures nor handlers.
    QMenu* Menu(std::initializer_list<const char*> items)
    {
        auto* menu = new QMenu(this);
        for (const char* item : items)
            menu->addAction(QString::fromLatin1(item));
        return menu;
    }

    // Mixes large, small and icon-only buttons, split and drop-down buttons and plain widgets, so
    // that one picture shows the different kinds of item side by side.
    void FillHome()
    {
        const int home = Ribbon->AddPage(QStringLiteral("pgHome"), QStringLiteral("Home"));
        Clipboard = Ribbon->AddGroup(home, QStringLiteral("grpClipboard"), QStringLiteral("Clipboard"));
        Clipboard->AddSplitButton(Make("Paste", QColor(0xc0, 0x8a, 0x2b)), Menu({"Paste Special...", "Paste Text"}));
        // Three small buttons follow the large Paste button, which shows both sizes within one
        // group.
        Clipboard->AddButton(Make("Cut"), rbsSmall);
        Clipboard->AddButton(Make("Copy"), rbsSmall);
        Clipboard->AddButton(Make("Format Painter"), rbsSmall);

        Font = Ribbon->AddGroup(home, QStringLiteral("grpFont"), QStringLiteral("Font"), true);
        auto* face = new QComboBox;
        face->addItems({QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Liberation Sans")});
        Font->AddWidget(face);
        auto* size = new QDoubleSpinBox;
        // The value is set while the box still has its default two decimals; 10.5 needs only one,
        // so the next line does not round it.
        size->setValue(10.5);
        size->setDecimals(1);
        Font->AddWidget(size, QStringLiteral("Size"));
        // The true belongs to Make and lets the button stay pressed; it is not an argument of
        // AddButton.
        Font->AddButton(Make("Bold", QColor(0x33, 0x33, 0x33), true), rbsIcon);
        Font->AddButton(Make("Italic", QColor(0x33, 0x33, 0x33), true), rbsIcon);
        Font->AddButton(Make("Underline", QColor(0x33, 0x33, 0x33), true), rbsIcon);
        Font->AddDropDownButton(Make("Colour", QColor(0xc0, 0x30, 0x30)), Menu({"Automatic", "Red"}), rbsIcon);

        TRibbonGroup* paragraph =
            Ribbon->AddGroup(home, QStringLiteral("grpParagraph"), QStringLiteral("Paragraph"), true);
        paragraph->AddButton(Make("Left", QColor(0x55, 0x88, 0x55), true), rbsIcon);
        paragraph->AddButton(Make("Centre", QColor(0x55, 0x88, 0x55), true), rbsIcon);
        paragraph->AddButton(Make("Right", QColor(0x55, 0x88, 0x55), true), rbsIcon);
        paragraph->AddDropDownButton(Make("Line Spacing"), Menu({"1.0", "1.5", "2.0"}), rbsSmall);
        paragraph->AddButton(Make("Numbering"), rbsSmall);

        TRibbonGroup* styles = Ribbon->AddGroup(home, QStringLiteral("grpStyles"), QStringLiteral("Styles"), true);
        styles->AddDropDownButton(Make("Styles", QColor(0x80, 0x50, 0xa0)), Menu({"Normal", "Heading 1"}));
        styles->AddButton(Make("Auto Format", QColor(0x80, 0x50, 0xa0)));

        TRibbonGroup* editing = Ribbon->AddGroup(home, QStringLiteral("grpEditing"), QStringLiteral("Editing"));
        editing->AddButton(Make("Find"), rbsSmall);
        editing->AddButton(Make("Replace"), rbsSmall);
        editing->AddDropDownButton(Make("Select"), Menu({"Select All", "Select Paragraph"}), rbsSmall);
    }

    // Uses drop-down buttons only, all at the default size, in contrast to the mixed Home page.
    void FillPageLayout()
    {
        const int layout = Ribbon->AddPage(QStringLiteral("pgPageLayout"), QStringLiteral("Page Layout"));
        TRibbonGroup* setup = Ribbon->AddGroup(layout, QStringLiteral("grpPageSetup"), QStringLiteral("Page Setup"), true);
        setup->AddDropDownButton(Make("Margins"), Menu({"Normal", "Narrow"}));
        setup->AddDropDownButton(Make("Orientation"), Menu({"Portrait", "Landscape"}));
        setup->AddDropDownButton(Make("Size"), Menu({"A4", "Letter"}));
    }
};

// Not a blank picture: many colours.
int ColourCount(const QImage& image)
{
    // Every second pixel in both directions is enough: a picture of 1000 by 300 gives 500 * 150 =
    // 75000 samples, and the set keeps each colour once.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return int(colours.size());
}

QImage Shoot(TSampleEditor& editor, const QString& file)
{
    // The wait runs the event loop, so pending layout and painting reach the X server before the
    // picture is taken.
    QTest::qWait(300);
    // The picture comes from the screen and not from a widget rendering itself, so it shows what
    // the server really has in the window.
    const QImage image = editor.screen()->grabWindow(editor.winId()).toImage();
    EXPECT_TRUE(image.save(file)) << file.toStdString();
    return image;
}

TEST(RibbonBarOnX11, SampleRibbonScreenshots)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb")) << "run under xvfb-run with QT_QPA_PLATFORM=xcb";
    // The macro has to be a string literal, as it is joined to the rest at compile time.
    const QString folder = QStringLiteral(BW_TEST_BINARY_DIR "/../screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    TSampleEditor editor;
    editor.resize(1000, 300);
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));

    const QImage full = Shoot(editor, folder + QStringLiteral("/ribbon.png"));
    // A blank or unpainted window would give only a few colours.
    EXPECT_GT(ColourCount(full), 40);
    // Groups side by side, their captions under their items, all on the
    // same line.
    EXPECT_EQ(editor.Clipboard->geometry().bottom(), editor.Font->geometry().bottom());
    // right() is the last column inside the group, so a greater x means that the two do not
    // overlap.
    EXPECT_GT(editor.Font->x(), editor.Clipboard->geometry().right());
    // At a window width of 1000 the group must not be squeezed below the width it asks for.
    EXPECT_GE(editor.Font->width(), editor.Font->sizeHint().width());

    // A double click on a tab folds the ribbon away; the same click further down opens it again.
    QTest::mouseDClick(editor.Ribbon->TabBar(), Qt::LeftButton, {}, editor.Ribbon->TabBar()->tabRect(0).center());
    EXPECT_FALSE(editor.Ribbon->IsExpanded());
    Shoot(editor, folder + QStringLiteral("/ribbon-collapsed.png"));
    // Opened again first, so that the last picture shows the groups of the page and not only the
    // tabs.
    QTest::mouseDClick(editor.Ribbon->TabBar(), Qt::LeftButton, {}, editor.Ribbon->TabBar()->tabRect(0).center());
    editor.Ribbon->SetCurrentPage(1);
    Shoot(editor, folder + QStringLiteral("/ribbon-page-layout.png"));
}

}  // namespace
