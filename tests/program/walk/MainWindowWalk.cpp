/*
 * Drives the main window with randomly drawn user actions and checks after them that window,
 * search box, result rows and dictionary still agree. Subject hands the walk its start, its check
 * and its weighted steps. RunStep wraps a step's body: it lends the dice to the dialog answers,
 * lets pending events run, restarts the program if the step ended it and collects notes. A step
 * that knows what the search box must hold stores it in m_boxExpected for Check; left unset, the
 * box is not compared. Clipboard time comes from m_now, which the steps move themselves.
 */
#include "tests/program/walk/MainWindowWalk.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QEventLoop>
#include <QFile>
#include <QInputMethodEvent>
#include <QListView>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QTest>
#include <QTimer>

#include "dictionary/dialogs/DictionaryEditor.h"
#include "dictionary/dialogs/EntryDefsGrid.h"
#include "editor/DocViewForm.h"
#include "editor/window/EditorServices.h"
#include "platform/files/TextFile.h"
#include "shell/clipboard/ClipboardClock.h"
#include "shell/startup/SingleObjects.h"
#include "tests/program/walk/DictionaryRoundTrip.h"
#include "tests/support/DialogAnswer.h"

namespace {

// What a user types, pastes and copies: Latin text goes in as key
// presses, the rest as an input method commits it.
const QStringList TypedTexts = {
    u"ni3"_qs, u"hao3"_qs, u"zhong1guo2"_qs, u"road"_qs, u"China"_qs, u"centre"_qs, u"zhong"_qs, u" "_qs,
    u"tong3 yi1"_qs, u"bu4"_qs, u"中国"_qs, u"你好"_qs, u"好"_qs, u"中"_qs, u"統一"_qs, u"nǐ hǎo"_qs,
    u"zhōng"_qs, u"不"_qs, u"小於"_qs, u"Zhōngguó"_qs,
};
// No expected results stand beside these texts, because a plain line edit pastes the same text and
// supplies them. That is why awkward input can be added freely: line ends of both kinds, tabs,
// outer blanks, a line end alone.
const QStringList PastedTexts = {
    u"  中国\n"_qs, u"你好\r\n"_qs, u"ni3 hao3\n"_qs, u"nǐhǎo"_qs, u"hello world\r\n\r\n"_qs, u"中\t国"_qs,
    u" China "_qs, u"统一。\n不"_qs, u"zhong1 guo2 中国 China\n"_qs, u"\n"_qs,
};
const QStringList CopiedTexts = {
    u"中国"_qs, u"  “你好”。\r\n"_qs, u"中國"_qs, u"统一不好"_qs, u"hello"_qs, u"小于中心"_qs, u"中"_qs,
    u"我们在中国说你好，不说再见。"_qs,
};
// Milliseconds added to the walk's own clock before a copy. 0 leaves the clock where it was, so
// two copies can bear the same time, and 999, 1000 and 1001 lie just before, on and just after one
// second.
const qint64 CopyIntervals[] = {0, 300, 999, 1000, 1001, 5000};
// Headwords with their readings, pair by pair.
const QStringList EntryHeadwords = {u"好"_qs, u"中国"_qs, u"新词"_qs, u"你好"_qs, u"中"_qs, u"一二三四五六七八九十一"_qs,
                                    u"不"_qs, u"行人"_qs};
// Must stay as long as EntryHeadwords and in its order, since EditEntryField uses an index drawn
// for the headwords here too. Index 1 gives 中国 with zhong1 guo2; index 6 pairs 不 with the
// malformed xx9, and index 7 leaves 行人 without a reading.
const QStringList EntryReadings = {u"hao3"_qs, u"zhong1 guo2"_qs, u"xin1 ci2"_qs, u"ni3 hao3"_qs, u"zhong4"_qs,
                                   u"yi1 er4 san1 si4 wu3 liu4 qi1 ba1 jiu3 shi2 yi1"_qs, u"xx9"_qs, QString()};
// The slash in a/b is also the sign that parts definitions in dictionary lines such as those
// StartFresh writes, and <b looks like the start of a tag. Both have to come through the save and
// load that Check makes. The null string stands for a row confirmed with nothing typed.
const QStringList EntryDefinitions = {u"good"_qs, u"hello"_qs, u"China"_qs, u"centre"_qs, u"a/b"_qs,
                                      u"less than <b"_qs, u"new word"_qs, QString()};

// Keys in the search box; those that move in a list leave its text alone.
const struct {
    const char* Name;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    // True makes PressKeyInSearchBox demand the same text after the key. False makes no demand, so
    // it does not claim that the text changes.
    bool KeepsText;
} BoxKeys[] = {
    {"Up", Qt::Key_Up, {}, true},
    {"Down", Qt::Key_Down, {}, true},
    {"PageDown", Qt::Key_PageDown, {}, true},
    {"Shift+Down", Qt::Key_Down, Qt::ShiftModifier, true},
    {"Ctrl+Down", Qt::Key_Down, Qt::ControlModifier, true},
    {"Ctrl+End", Qt::Key_End, Qt::ControlModifier, true},
    {"Ctrl+Home", Qt::Key_Home, Qt::ControlModifier, true},
    {"Left", Qt::Key_Left, {}, true},
    {"Right", Qt::Key_Right, {}, true},
    {"Alt+Up", Qt::Key_Up, Qt::AltModifier, true},
    {"Enter", Qt::Key_Return, {}, false},
    {"Escape", Qt::Key_Escape, {}, false},
    {"Delete", Qt::Key_Delete, {}, false},
};

// The commands that change the search box's text; every other command
// leaves it as it is.
const QStringList& BoxCommands()
{
    // RunCommand demands an unchanged box after a command missing here. A new command that
    // rewrites the search text must therefore be added, or Check reports a wrong box after it; a
    // command listed without need merely loses that check.
    static const QStringList commands = {
        u"actSearchClear"_qs, u"actSearchTextClear"_qs, u"actSearchTextCut"_qs, u"actSearchTextPaste"_qs,
        // A search for the row's headword as a pattern.
        u"actSearchChinStarting"_qs, u"actSearchChinEnding"_qs, u"actSearchChinContaining"_qs,
        // The document's word listed in place of the search.
        u"actDocPrevious"_qs, u"actDocNext"_qs,
        // The search cleared with its last row.
        u"actDictDeleteWord"_qs,
        // The character picked goes into the box.
        u"actToolsCharInput"_qs,
        // An inserted word ends its search.
        u"actDocInsSelected"_qs, u"actDocInsAsSuffix"_qs, u"actDocInsCustom"_qs, u"actDocInsChinOnly"_qs,
        u"actDocInsRomOnly"_qs, u"actDocInsChinPlusRom"_qs,
        // Switched on, the watch looks up what the clipboard holds.
        u"actToolsWatchClipBd"_qs,
    };
    return commands;
}

const char* const InsertionCommands[] = {
    "actDocInsSelected", "actDocInsAsSuffix", "actDocInsCustom", "actDocInsChinOnly", "actDocInsRomOnly",
    "actDocInsChinPlusRom", "actDocInsNewPar", "actDocInsChinFullStop", "actDocInsDunHao",
};

bool IsLatin1(const QString& text)
{
    // The bound is 0x80, so this asks for plain ASCII, narrower than the name says: "ni3" passes
    // and is typed by keys, while "nǐ hǎo" fails on its first accented letter and is committed
    // whole. An empty text passes.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

void CommitText(QWidget* widget, const QString& text)
{
    // A commit string without any preedit text arrives in one piece and replaces the selection, as
    // when a user accepts a candidate. No key press is sent, so key handlers of the widget do not
    // see this text.
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(widget, &event);
}

// Types into a field as a user does; the twin, when given, gets the same.
void TypeText(QLineEdit* field, QLineEdit* twin, const QString& text)
{
    for (QLineEdit* edit : {field, twin}) {
        if (!edit)
            continue;
        if (IsLatin1(text))
            QTest::keyClicks(edit, text);
        else
            CommitText(edit, text);
    }
}

void KeyToBoth(QLineEdit* field, QLineEdit* twin, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    // Both pointers are used unchecked here, unlike in TypeText, where the twin may be null.
    QTest::keyClick(field, key, modifiers);
    QTest::keyClick(twin, key, modifiers);
}

void Settle()
{
    // Handling one event can post others, for example a queued signal that starts a repaint or a
    // focus change, so a single pass may stop halfway. The count is fixed so that an endlessly
    // reposted event cannot hang the walk.
    for (int round = 0; round < 3; ++round)
        QCoreApplication::processEvents();
}

// Watches for the key the check sends and the widget it lands on.
class TKeyLanding : public QObject {
public:
    // A filter on the application object sees events before their receivers do, whichever widget
    // gets them. It must be removed again, so the object should live just as long as the one key
    // press it observes.
    TKeyLanding() { QCoreApplication::instance()->installEventFilter(this); }
    ~TKeyLanding() override { QCoreApplication::instance()->removeEventFilter(this); }
    QObject* Landed = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The first widget is kept because an ignored key press travels on to the parents and
        // would pass here again, overwriting the true target. Window objects that get the key
        // before their widgets are passed over by the widget test.
        if (event->type() == QEvent::KeyPress && !Landed && watched->isWidgetType()
            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Shift)
            Landed = watched;
        // False lets the event go on, so the watched key is delivered as usual.
        return false;
    }
};

}  // namespace

const QList<std::pair<const char*, const char*>>& RandomWalkMainWindowTest::LeftOutCommands()
{
    // The first string is compared with the action's object name in EnabledActions, so it must
    // match that name exactly; a misspelt one leaves the command in the walk.
    static const QList<std::pair<const char*, const char*>> commands = {
        {"actFileExit", "ends the program, and the walk goes on in its window"},
        {"actDocWord", "Microsoft Word cannot be driven on this system"},
        {"actDocOOo", "starts LibreOffice Writer, another program"},
        {"actHelpShow", "opens the help pages in the browser"},
        {"actHelpBWHomePage", "opens the home page in the browser"},
        {"mmiOpenFolderProg", "opens the file manager"},
        {"mmiOpenFolderShared", "opens the file manager"},
        {"mmiOpenFolderUser", "opens the file manager"},
    };
    return commands;
}

void RandomWalkMainWindowTest::SetUp()
{
    ResultsTest::SetUp();
    m_walkFolder = m_root.filePath(QStringLiteral("walk"));
    QDir().mkpath(m_walkFolder + QStringLiteral("/start"));
    // The user folder a walk starts from, kept to start every walk afresh.
    for (const QString& name : QDir(m_user).entryList(QDir::Files))
        QFile::copy(m_user + name, m_walkFolder + QStringLiteral("/start/") + name);
    m_answers = std::make_unique<TWalkAnswers>(m_walkFolder + QStringLiteral("/files"));
    m_twin = std::make_unique<QLineEdit>();
    InstallDocEditorServices();
    // The clock reads m_now at the moment it is asked, so a step sets the time of a copy by
    // changing m_now before it touches the clipboard. It holds this test object, which is why
    // TearDown replaces it.
    SetClipboardClock([this] { return m_now; });
}

void RandomWalkMainWindowTest::TearDown()
{
    // The program goes first, while the answers, the twin and the clock it may still use exist;
    // the base fixture, whose folder the walk works in, goes last.
    EndTheProgram();
    m_answers.reset();
    m_twin.reset();
    SetClipboardClock({});
    ResultsTest::TearDown();
}

TWalkSubject RandomWalkMainWindowTest::Subject()
{
    TWalkSubject subject;
    subject.Start = [this] { StartFresh(); };
    subject.Check = [this] { return Check(); };
    // Turns a member function into a walk step and puts RunStep around it, so that a new step gets
    // the dice, the settling and the restart without further code. The closures hold this, so the
    // subject must not outlive the test object.
    const auto step = [this](const char* name, int weight, QString (RandomWalkMainWindowTest::*body)(TWalkDice&)) {
        return TWalkStep{QString::fromLatin1(name), weight, [this, body](TWalkDice& dice) {
                             return RunStep(dice, [this, body](TWalkDice& d) { return (this->*body)(d); });
                         }};
    };
    subject.Steps = {
        step("command", 8, &RandomWalkMainWindowTest::RunCommand),
        step("type", 5, &RandomWalkMainWindowTest::TypeIntoSearchBox),
        step("paste", 2, &RandomWalkMainWindowTest::PasteIntoSearchBox),
        step("copy elsewhere", 2, &RandomWalkMainWindowTest::CopyElsewhere),
        step("index tab", 2, &RandomWalkMainWindowTest::ChangeIndexTab),
        step("view", 1, &RandomWalkMainWindowTest::SwitchView),
        step("result row", 3, &RandomWalkMainWindowTest::ClickResultRow),
        step("index row", 2, &RandomWalkMainWindowTest::ClickIndexRow),
        step("key in the box", 3, &RandomWalkMainWindowTest::PressKeyInSearchBox),
        step("entry dialog", 3, &RandomWalkMainWindowTest::EditEntry),
        step("insert", 3, &RandomWalkMainWindowTest::InsertIntoEditor),
    };
    return subject;
}

// A fresh start: the program ended, the user folder and the clipboard as
// they were before the first walk; then the program again, with the
// watch on.
void RandomWalkMainWindowTest::StartFresh()
{
    // The program has to be gone before its user folder is deleted under it. The folder is then
    // emptied before copying, because QFile::copy does not overwrite an existing file and would
    // leave the edits of the previous walk in place.
    EndTheProgram();
    TWalkAnswers::DropModalAnswers();
    QDir(m_user).removeRecursively();
    QDir().mkpath(m_user);
    const QString start = m_walkFolder + QStringLiteral("/start/");
    for (const QString& name : QDir(start).entryList(QDir::Files))
        QFile::copy(start + name, m_user + name);
    const QString files = m_walkFolder + QStringLiteral("/files");
    QDir(files).removeRecursively();
    QDir().mkpath(files);
    // Words another dictionary offers, for an import.
    WriteTextFileLines(files + QStringLiteral("/words.u8"),
                       {u"新词 新詞 [xin1 ci2] /new word/"_qs, u"中国 中國 [Zhong1 guo2] /China/the Middle Kingdom/"_qs,
                        u"好 好 [hao3] /good/well/"_qs});
    // The clock returns to the same value for each start, so a replay of the same steps sees the
    // same copy times.
    m_now = 100000;
    QGuiApplication::clipboard()->clear();
    // What was asked or failed in the previous walk is taken and thrown away here, or the first
    // step of the new walk would be blamed for it.
    m_answers->TakeAsked();
    m_answers->TakeEscapedErrors();
    m_boxExpected.reset();
    StartTheProgram();
    // This comes after the clipboard was cleared and the window shown, so that switching the watch
    // on finds no text left over from an earlier walk.
    Form().actToolsWatchClipBd->trigger();
    Settle();
}

// As main() ends after its loop: the main window first, then the editor,
// then every single object.
void RandomWalkMainWindowTest::EndTheProgram()
{
    // From here until StartTheProgram has run, Form() must not be called, since it dereferences
    // this pointer.
    m_form.reset();
    FreeDocEditor();
    FreeSingleObjects();
    // These globals outlive the freed objects. Within one process they must be put back by hand
    // for the next start to find them as in a new process.
    AppInitialized = false;
    ProgressCancelled = false;
}

void RandomWalkMainWindowTest::StartTheProgram()
{
    TMainForm& form = StartResults();
    form.show();
    Settle();
    form.FirstFormActivate();
}

// A command that ends the program (a restore) tells the application to
// leave its loop; here no loop runs, so every later loop would end at
// once. The user starts the program again: the application's loop is
// run and left, so that the end is taken, and the program starts anew
// over the files as they are.
bool RandomWalkMainWindowTest::RestartWhenEnded()
{
    QEventLoop probe;
    // The probe tells whether an end was requested: QEventLoop::exec returns -1 at once when the
    // thread has been told to quit, otherwise the timer ends it with 0. The timer is bound to the
    // probe, so in the -1 case it dies with it and does not fire later.
    QTimer::singleShot(0, &probe, [&probe] { probe.exit(0); });
    if (probe.exec() != -1)
        return false;
    // QCoreApplication::exec clears the quit request as it begins, and the timer leaves it again
    // straight away. Without this, later dialogs would close the moment they opened. Unlike
    // StartFresh, the restart keeps the user files, the clipboard and the clock as the walk left
    // them.
    QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    EndTheProgram();
    StartTheProgram();
    return true;
}

QString RandomWalkMainWindowTest::RunStep(TWalkDice& dice, const std::function<QString(TWalkDice&)>& body)
{
    // An expectation left from the previous step would be compared with this step's box, so it
    // goes first. Bodies that return early or make no claim rely on it being unset.
    m_boxExpected.reset();
    m_stepNotes.clear();
    m_answers->SetDice(&dice);
    m_copiedDuringStep = false;
    QString words = body(dice);
    Settle();
    // Tested after the body, because the body may have stored an expectation that the copy made in
    // its dialog has overturned by the time the events have run.
    if (m_copiedDuringStep)
        m_boxExpected.reset();
    if (RestartWhenEnded()) {
        m_stepNotes << QStringLiteral("the program ended and was started again");
        m_boxExpected.reset();
    }
    // The dice belong to this one step, so the pointer is taken back before returning. It stays
    // valid through the restart above, where a question could still be asked. Answers that no
    // dialog used are dropped as well, or they would hit a dialog of a later step.
    m_answers->SetDice(nullptr);
    TWalkAnswers::DropModalAnswers();
    const QStringList notes = m_stepNotes + m_answers->TakeAsked();
    if (!notes.isEmpty())
        words += QStringLiteral(" (") + notes.join(QStringLiteral("; ")) + u')';
    return words;
}

QStringList RandomWalkMainWindowTest::EnabledActions(const QStringList& names)
{
    // The enabled states are brought up to date first, so that the draw is made among commands a
    // user could choose at this moment.
    Form().UpdateActions();
    QStringList enabled;
    for (QAction* action : Form().lstMainActions.Actions()) {
        const QString name = action->objectName();
        const bool leftOut = std::any_of(LeftOutCommands().begin(), LeftOutCommands().end(),
                                         [&name](const auto& c) { return name == QLatin1String(c.first); });
        // An empty list of names means no restriction. A command found twice in the action list is
        // added once, which keeps its chance equal to that of the others.
        if (action->isEnabled() && action->isVisible() && !leftOut && !name.isEmpty()
            && (names.isEmpty() || names.contains(name)) && !enabled.contains(name))
            enabled << name;
    }
    return enabled;
}

void RandomWalkMainWindowTest::Trigger(QAction* action, TWalkDice& dice)
{
    const QString name = action->objectName();
    if (name == QLatin1String("actDictAddWord") || name == QLatin1String("actDictEditWord")
        || name == QLatin1String("actPasteDefs"))
        AnswerEntryDialog(dice);
    // The answers must be waiting before the trigger: a modal dialog runs its own loop inside
    // trigger(), which does not return until the dialog has closed. For the entry dialog its
    // special answer is queued ahead of the general ones.
    m_answers->QueueModalAnswers();
    action->trigger();
}

QString RandomWalkMainWindowTest::RunCommand(TWalkDice& dice)
{
    const QStringList names = EnabledActions();
    const QString name = dice.PickOf(names);
    QAction* action = Form().findChild<QAction*>(name);
    if (!action)
        return QStringLiteral("nothing enabled");
    const QString before = Form().edtSearchText->text();
    Trigger(action, dice);
    // The text was read before the trigger, and the comparison happens later in Check, after the
    // events have settled, so a delayed change of the box is caught too. For the commands listed,
    // any text is accepted.
    if (!BoxCommands().contains(name))
        m_boxExpected = before;
    return name;
}

void RandomWalkMainWindowTest::SyncTwin()
{
    QLineEdit* box = Form().edtSearchText;
    // setText drops the selection and puts the cursor at the end, so it must come before either of
    // the two calls below.
    m_twin->setText(box->text());
    if (box->hasSelectedText())
        m_twin->setSelection(box->selectionStart(), box->selectionLength());
    else
        m_twin->setCursorPosition(box->cursorPosition());
}

// Into the box: at its end, over its whole text or at its start (Left
// and Right are the result list's keys while a row is selected); then a
// text, and perhaps a Backspace.
QString RandomWalkMainWindowTest::TypeIntoSearchBox(TWalkDice& dice)
{
    QLineEdit* box = Form().edtSearchText;
    QTest::mouseClick(box, Qt::LeftButton);
    // The twin is matched after the click, since the click itself moves the cursor. From then on
    // both get the same keys, and the plain line edit shows what the box should hold. With "road"
    // in the box, "hao3" typed over all and a Backspace, both must end at "hao".
    SyncTwin();
    QString words;
    switch (dice.Pick(3)) {
    case 0:
        KeyToBoth(box, m_twin.get(), Qt::Key_End);
        words = QStringLiteral("at the end");
        break;
    case 1:
        KeyToBoth(box, m_twin.get(), Qt::Key_Home);
        KeyToBoth(box, m_twin.get(), Qt::Key_End, Qt::ShiftModifier);
        words = QStringLiteral("over all");
        break;
    default:
        KeyToBoth(box, m_twin.get(), Qt::Key_Home);
        words = QStringLiteral("at the start");
        break;
    }
    const QString text = dice.PickOf(TypedTexts);
    // A blank typed into the empty box goes to the target, not the box.
    const bool toTarget = box->text().isEmpty() && text == u" "_qs;
    TypeText(box, m_twin.get(), text);
    words += QStringLiteral(" \"%1\"").arg(text);
    if (dice.Chance(20)) {
        KeyToBoth(box, m_twin.get(), Qt::Key_Backspace);
        words += QStringLiteral(" Backspace");
    }
    // For the blank that goes elsewhere the twin does receive it and would hold " ", so its text
    // is no measure of the box and no expectation is set.
    if (!toTarget)
        m_boxExpected = m_twin->text();
    return words;
}

// Another program's text on the clipboard, then Ctrl+V in the box.
QString RandomWalkMainWindowTest::PasteIntoSearchBox(TWalkDice& dice)
{
    const QString text = dice.PickOf(PastedTexts);
    m_now += 5000;
    QGuiApplication::clipboard()->setText(text);
    // The watch may look up the new clipboard text and rewrite the box. That must be over before
    // the twin is matched, or the twin would start from a text the box no longer holds.
    Settle();
    QLineEdit* box = Form().edtSearchText;
    QTest::mouseClick(box, Qt::LeftButton);
    SyncTwin();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    // The twin reads the same clipboard, so whatever QLineEdit does with line ends and tabs is
    // done on both sides and need not be spelled out here.
    m_twin->paste();
    m_boxExpected = m_twin->text();
    return QStringLiteral("\"%1\"").arg(QString(text).replace(u'\n', QStringLiteral("\\n")).replace(u'\r', QStringLiteral("\\r")));
}

QString RandomWalkMainWindowTest::CopyElsewhere(TWalkDice& dice)
{
    const qint64 after = CopyIntervals[dice.Pick(int(std::size(CopyIntervals)))];
    const QString text = dice.PickOf(CopiedTexts);
    // The clock moves before the text is set, so the change is seen at its new time. No
    // expectation follows, because the watch may put the copied word in the box.
    m_now += after;
    QGuiApplication::clipboard()->setText(text);
    return QStringLiteral("\"%1\" after %2 ms").arg(QString(text).replace(u'\n', QStringLiteral("\\n")).replace(u'\r', QStringLiteral("\\r"))).arg(after);
}

QString RandomWalkMainWindowTest::ChangeIndexTab(TWalkDice& dice)
{
    QTabBar* tabs = Form().pgcWordLists->tabBar();
    const int tab = dice.Pick(tabs->count());
    const QString before = Form().edtSearchText->text();
    if (!tabs->isVisible())
        return QStringLiteral("tabs hidden");
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
    // Set after the click, so the early return for hidden tabs leaves the box uncompared.
    m_boxExpected = before;
    return QString::number(tab);
}

QString RandomWalkMainWindowTest::SwitchView(TWalkDice& dice)
{
    Q_UNUSED(dice);
    const QString before = Form().edtSearchText->text();
    QAction* action = Form().IsMiniView ? Form().actWindowFullView : Form().actWindowMiniView;
    // The enabled state is refreshed after the choice of action and before it is tested, since it
    // may date from before the last step.
    Form().UpdateActions();
    if (!action->isEnabled())
        return action->objectName() + QStringLiteral(" disabled");
    Trigger(action, dice);
    m_boxExpected = before;
    return action->objectName();
}

QString RandomWalkMainWindowTest::ClickResultRow(TWalkDice& dice)
{
    QTableView* rows = Form().sgChinWords;
    const int count = Form().ResultCount();
    // The count is tested before the draw, as there is no row to pick from none.
    if (count == 0 || !rows->isVisible())
        return QStringLiteral("no rows");
    const int row = dice.Pick(count);
    const QModelIndex index = rows->model()->index(row, col_Main);
    // A row outside the view has a rectangle outside the viewport, and a click there would miss
    // it, so the row is scrolled in before its rectangle is asked for.
    rows->scrollTo(index);
    const QString before = Form().edtSearchText->text();
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(index).center());
    m_boxExpected = before;
    return QString::number(row);
}

// A click on a row of the index list shown.
QString RandomWalkMainWindowTest::ClickIndexRow(TWalkDice& dice)
{
    auto* list = qobject_cast<QListView*>(Form().pgcWordLists->currentWidget()->findChild<QListView*>());
    if (!list || !list->isVisible() || list->model()->rowCount() == 0)
        return QStringLiteral("no list shown");
    const QModelIndex top = list->indexAt(QPoint(1, 1));
    const int first = top.isValid() ? top.row() : 0;
    // The draw starts at the topmost visible row, which keeps it near the rows in view without
    // scrolling, and is held to the last row. With row 120 on top of 124 rows, a draw of 6 gives
    // 126 and is cut to 123.
    const int row = qMin(list->model()->rowCount() - 1, first + dice.Pick(8));
    const QModelIndex index = list->model()->index(row, 0);
    const QString before = Form().edtSearchText->text();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(index).center());
    m_boxExpected = before;
    return QStringLiteral("%1 row %2").arg(list->objectName()).arg(row);
}

QString RandomWalkMainWindowTest::PressKeyInSearchBox(TWalkDice& dice)
{
    const auto& key = BoxKeys[dice.Pick(int(std::size(BoxKeys)))];
    QLineEdit* box = Form().edtSearchText;
    const QString before = box->text();
    QTest::keyClick(box, key.Key, key.Modifiers);
    if (key.KeepsText)
        m_boxExpected = before;
    return QString::fromLatin1(key.Name);
}

// Add, Edit or Paste Definitions from the menu, or a double click on a
// row, with the entry dialog answered.
QString RandomWalkMainWindowTest::EditEntry(TWalkDice& dice)
{
    QStringList ways = EnabledActions({u"actDictAddWord"_qs, u"actDictEditWord"_qs, u"actPasteDefs"_qs});
    QTableView* rows = Form().sgChinWords;
    // The double click joins the draw as one more way, as likely as each enabled command. Its
    // label is told apart from the action names below.
    if (Form().ResultCount() > 0 && rows->isVisible())
        ways << QStringLiteral("double click");
    const QString way = dice.PickOf(ways);
    if (way != QLatin1String("double click")) {
        Trigger(Form().findChild<QAction*>(way), dice);
        return way;
    }
    const int row = dice.Pick(Form().ResultCount());
    const QModelIndex index = rows->model()->index(row, col_Main);
    rows->scrollTo(index);
    // This path does not go through Trigger, so it queues the same two kinds of answers in the
    // same order before the double click opens the dialog.
    AnswerEntryDialog(dice);
    m_answers->QueueModalAnswers();
    QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, rows->visualRect(index).center());
    return QStringLiteral("double click on row %1").arg(row);
}

void RandomWalkMainWindowTest::AnswerEntryDialog(TWalkDice& dice)
{
    AnswerNextDialog<TfrmDictionary>([this, &dice](TfrmDictionary* editor) {
        QStringList did;
        // A new entry without a headword mostly gets one first.
        const bool headwordFirst = editor->edtChinSimp->text().isEmpty() && dice.Chance(80);
        for (int edits = 1 + dice.Pick(3); edits > 0; --edits)
            did << EditEntryField(*editor, dice, headwordFirst && edits == 3 ? 0 : dice.Pick(4));
        // Meanwhile another program copies a word, which the watch holds
        // while the dialog is open.
        if (dice.Chance(20)) {
            const QString copied = dice.PickOf(CopiedTexts);
            m_now += 5000;
            QGuiApplication::clipboard()->setText(copied);
            // Looked up once the dialog has closed: the search goes.
            m_copiedDuringStep = true;
            did << QStringLiteral("\"%1\" copied elsewhere").arg(copied.simplified());
        }
        const bool ok = dice.Chance(70);
        if (ok && !editor->btnOK->isEnabled())
            did << QStringLiteral("OK disabled");
        did << (ok ? QStringLiteral("OK") : QStringLiteral("Cancel"));
        (ok ? editor->btnOK : editor->btnCancel)->click();
        // The dialog can survive its button: a click on a disabled OK does nothing, and OK may be
        // refused. Cancel is tried next and reject() last, because a dialog left open would keep
        // its loop running and the step would not return.
        if (editor->isVisible()) {
            did << QStringLiteral("still open: Cancel");
            editor->btnCancel->click();
        }
        if (editor->isVisible())
            editor->reject();
        m_stepNotes << QStringLiteral("entry dialog: ") + did.join(QStringLiteral(", "));
    });
}

// One edit of the entry dialog as the user makes it: a headword (and its
// reading) typed, a definition added through the Add button and typed, a
// definition row deleted or moved.
QString RandomWalkMainWindowTest::EditEntryField(TfrmDictionary& editor, TWalkDice& dice, int kind)
{
    TEntryDefsGrid& grid = *editor.Grid;
    switch (kind) {
    case 0: {
        const int word = dice.Pick(int(EntryHeadwords.size()));
        // The committed text replaces the selection; without selecting first, the new headword
        // would be inserted into the old one.
        editor.edtChinSimp->selectAll();
        CommitText(editor.edtChinSimp, EntryHeadwords[word]);
        if (dice.Chance(40))
            return QStringLiteral("headword \"%1\"").arg(EntryHeadwords[word]);
        // Mostly the reading that belongs to the headword, otherwise one drawn from the whole
        // list, which can be a wrong or an empty one. The field is emptied before typing, so an
        // empty reading leaves it blank.
        const QString reading = dice.Chance(80) ? EntryReadings[word] : dice.PickOf(EntryReadings);
        editor.edtMand->selectAll();
        editor.edtMand->del();
        QTest::keyClicks(editor.edtMand, reading);
        return QStringLiteral("headword \"%1\" read \"%2\"").arg(EntryHeadwords[word], reading);
    }
    case 1: {
        if (!grid.btnDefAdd->isEnabled())
            return QStringLiteral("Add definition disabled");
        const QString text = dice.PickOf(EntryDefinitions);
        grid.btnDefAdd->click();
        // The row's editor, which the button opened.
        QLineEdit* field = nullptr;
        for (QLineEdit* edit : grid.sgDefs->viewport()->findChildren<QLineEdit*>())
            if (edit->isVisible())
                field = edit;
        if (!field)
            return QStringLiteral("definition row added, no field to type in");
        QTest::keyClicks(field, text);
        // Return finishes the edit in the row, as a user would; for an empty definition it is the
        // sole key sent.
        QTest::keyClick(field, Qt::Key_Return);
        return QStringLiteral("definition \"%1\" added").arg(text);
    }
    case 2:
    case 3: {
        if (grid.RowCount() == 0)
            return QStringLiteral("no definition rows");
        const int row = dice.Pick(grid.RowCount());
        QTreeWidgetItem* item = grid.RowItem(row);
        if (!item)
            return QStringLiteral("row %1 not shown").arg(row);
        // The user opens the row's language group first.
        if (item->parent())
            item->parent()->setExpanded(true);
        grid.sgDefs->scrollToItem(item);
        QTest::mouseClick(grid.sgDefs->viewport(), Qt::LeftButton, {}, grid.sgDefs->visualItemRect(item).center());
        // Kind 2 deletes the row, kind 3 moves it up or down with even chances. The button's state
        // is read after the click on the row, since it can depend on which row is current.
        QPushButton* button = kind == 2 ? grid.btnDefDel : (dice.Chance(50) ? grid.btnDefUp : grid.btnDefDown);
        if (!button->isEnabled())
            return QStringLiteral("row %1: %2 disabled").arg(row).arg(button->objectName());
        button->click();
        return QStringLiteral("row %1: %2").arg(row).arg(button->objectName());
    }
    }
    return QString();
}

QString RandomWalkMainWindowTest::InsertIntoEditor(TWalkDice& dice)
{
    QStringList names;
    for (const char* name : InsertionCommands)
        names << QString::fromLatin1(name);
    // Drawn from the insertion commands that are enabled now. No expectation for the box is set in
    // this step, as several of them end the search; RunCommand can also draw the others and does
    // compare the box.
    const QString name = dice.PickOf(EnabledActions(names));
    if (name.isEmpty())
        return QStringLiteral("nothing to insert");
    Trigger(Form().findChild<QAction*>(name), dice);
    return name;
}

// A result row names an entry of the dictionary as it is now, under one
// of its headwords.
QString RandomWalkMainWindowTest::StaleResultRows()
{
    TDictionary* dictionary = GetDictionary();
    for (int row = 0; row < Form().ResultCount(); ++row) {
        const TResultRow& shown = *Form().ResultRows->Row(row);
        // Rows without a positive id name no entry and are passed over.
        if (shown.Id <= 0)
            continue;
        // Validity is tested before the headwords are fetched, so they are not asked for under an
        // id that no longer exists. After that, the row's text must begin with either script: for
        // an entry 中国 中國, a row beginning with 中國 passes as well.
        if (!dictionary->IsValidEntry(shown.Id))
            return QStringLiteral("result row %1 (%2) names no entry (%3)").arg(row).arg(shown.Chars).arg(shown.Id);
        // Shown in one script or both.
        if (!shown.Chars.startsWith(dictionary->GetSimplified(shown.Id))
            && !shown.Chars.startsWith(dictionary->GetTraditional(shown.Id)))
            return QStringLiteral("result row %1 shows %2 for the entry %3").arg(row).arg(shown.Chars,
                                                                                     dictionary->GetSimplified(shown.Id));
    }
    return QString();
}

// What must hold after every step.
QString RandomWalkMainWindowTest::Check()
{
    QStringList failures;
    // Taking the errors also empties the list, so an error is reported at the step that raised it
    // and not again at the next.
    for (const QString& error : m_answers->TakeEscapedErrors())
        failures << QStringLiteral("a command failed with an error: ") + error;
    if (QWidget* modal = QApplication::activeModalWidget())
        failures << QStringLiteral("a modal window is left open: %1 \"%2\"")
                        .arg(QString::fromLatin1(modal->metaObject()->className()), modal->windowTitle());
    // Catches dialogs that are open without being modal. A modal QDialog is named by both tests,
    // which gives two lines for one window.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && qobject_cast<QDialog*>(window))
            failures << QStringLiteral("a dialog is left open: %1 \"%2\"")
                            .arg(QString::fromLatin1(window->metaObject()->className()), window->windowTitle());
    const QString box = Form().edtSearchText->text();
    // An unset expectation is different from an empty one: unset skips the comparison, while an
    // empty string demands an empty box.
    if (m_boxExpected && box != *m_boxExpected)
        failures << QStringLiteral("the search box holds \"%1\", not \"%2\"").arg(box, *m_boxExpected);
    const QString rows = StaleResultRows();
    if (!rows.isEmpty())
        failures << rows;
    const QString dictionary = DictionaryRoundTripDifference(*GetDictionary());
    if (!dictionary.isEmpty())
        failures << dictionary;
    // Tried when nothing else failed, since an open modal window would keep the key from the main
    // window and add a second message for the same cause.
    if (failures.isEmpty()) {
        // The user clicks the main window and presses a key.
        Form().activateWindow();
        Settle();
        // Created after the events have settled, so that it records the key sent next. Shift alone
        // types nothing, which lets the check run after a step without altering the search.
        TKeyLanding landing;
        // With a null widget QTest picks the receiver by focus and asserts when there is none. The
        // test avoids that, and the missing receiver is then reported below as nobody.
        if (QApplication::focusWidget() || QApplication::activeWindow())
            QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Shift);
        auto* landed = qobject_cast<QWidget*>(landing.Landed);
        // The key must reach the main window or a widget inside it. isAncestorOf stops at window
        // borders, so a separate window counts as a failure even if the main window is its parent.
        if (!landed || (landed != &Form() && !Form().isAncestorOf(landed)))
            failures << QStringLiteral("the main window does not take a key (it went to %1)")
                            .arg(landed ? QString::fromLatin1(landed->metaObject()->className()) : QStringLiteral("nobody"));
    }
    return failures.join(u'\n');
}
