#pragma once
// A user who types invalid sizes into Font Details: the Options dialog
// opened with Ctrl+F5, Font Details with a double click on the
// Definitions row's Normal cell; there the size box gets 0 and Tab, 99999
// and Tab, 0 and a click on OK (and OK again, as the first click ends with
// the box). Each "Invalid font size" box is the real one, closed with
// Enter in the widget that has the keyboard focus; the stay-on-top windows
// step back around it as in the program. Font Details must run on through
// the boxes, OK close it, and the Options dialog then answer Escape. The
// offscreen test and the one under a window manager share the run; the
// latter waits for the window manager through Opened and looks at each box
// through Look.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>

#include "foundation/ui/ChooseFontForm.h"
#include "platform/widgets/MessageBoxDialog.h"
#include "shell/Main.h"
#include "shell/options/OptionsForm.h"
#include "tests/support/DialogAnswer.h"

struct TFontSizeRefusal {
    // Called once Font Details runs, before the first step.
    std::function<void(TfrmChooseFont* details)> Opened;
    // Called while each box is up, before Enter.
    std::function<void(QMessageBox* box, TfrmChooseFont* details)> Look;
    QStringList BoxTexts;
    // Where Font Details was when it opened and while each box was up.
    QList<QPoint> Places;
    // Boxes whose keyboard focus was elsewhere when Enter came.
    int BoxesWithoutFocus = 0;
    // The size box's text after each step: 0 and Tab, 99999 and Tab.
    QStringList SizesAfter;
    // Font Details ran on through every box until OK closed it.
    bool DetailsRanOn = false;
    bool DetailsAccepted = false;
    // After Font Details the Options dialog was the modal window and
    // closed on Escape.
    bool OptionsAnswered = false;
};

namespace FontSizeRefusalSteps {

inline void AnswerBoxWithEnter(TFontSizeRefusal& run, TfrmChooseFont* details)
{
    AnswerNextDialog<QMessageBox>([&run, details](QMessageBox* box) {
        run.BoxTexts.append(box->text());
        if (run.Look)
            run.Look(box, details);
        run.Places.append(details->geometry().topLeft());
        QWidget* focus = QApplication::focusWidget();
        if (!focus || focus->window() != box) {
            ++run.BoxesWithoutFocus;
            focus = box;
        }
        QTest::keyClick(focus, Qt::Key_Return);
    });
}

// The size box emptied and text typed into it, its box answered.
inline void TypeSize(TFontSizeRefusal& run, TfrmChooseFont* details, const QString& text)
{
    AnswerBoxWithEnter(run, details);
    QLineEdit* edit = details->cboFontSize->lineEdit();
    QTest::mouseClick(edit, Qt::LeftButton);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// The size typed, then Tab; what the size box shows afterwards.
inline void TypeSizeAndTab(TFontSizeRefusal& run, TfrmChooseFont* details, const QString& text)
{
    TypeSize(run, details, text);
    QTest::keyClick(details->cboFontSize->lineEdit(), Qt::Key_Tab);
    run.SizesAfter.append(details->cboFontSize->currentText());
}

}  // namespace FontSizeRefusalSteps

// Runs the user's steps over the shown, active main window.
inline void RunFontSizeRefusal(TMainForm& form, TFontSizeRefusal& run)
{
    using namespace FontSizeRefusalSteps;
    TQtMessageBoxHandler realBoxes;
    TMessageBoxHandler* previous = CurrentMessageBoxHandler();
    SetMessageBoxHandler(&realBoxes);
    // Each step runs from the event loop of Font Details, as the user's
    // keys do; a step that finds Font Details gone does nothing.
    bool detailsDone = false;
    AnswerNextDialog<TfrmOptions>([&](TfrmOptions* options) {
        AnswerNextDialog<TfrmChooseFont>([&](TfrmChooseFont* details) {
            if (run.Opened)
                run.Opened(details);
            run.Places.append(details->geometry().topLeft());
            TypeSizeAndTab(run, details, QStringLiteral("0"));
            QTimer::singleShot(0, details, [&run, details, &detailsDone] {
                if (detailsDone)
                    return;
                TypeSizeAndTab(run, details, QStringLiteral("99999"));
                QTimer::singleShot(0, details, [&run, details, &detailsDone] {
                    if (detailsDone)
                        return;
                    run.DetailsRanOn = true;
                    TypeSize(run, details, QStringLiteral("0"));
                    // The box comes as OK takes the focus, and the click
                    // ends with it; OK clicked again takes the size shown.
                    QTest::mouseClick(details->btnOK, Qt::LeftButton);
                    if (details->isVisible())
                        QTest::mouseClick(details->btnOK, Qt::LeftButton);
                });
            });
        });
        QTableWidget* grid = options->grdFontOptions;
        const QRect cell = grid->visualRect(grid->model()->index(TfrmOptions::rowDefinitions, TfrmOptions::colNormal));
        // A double click: the press and release of its first click, then
        // the double click itself.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        detailsDone = true;
        TfrmChooseFont* details = GetChooseFontForm();
        run.DetailsAccepted = details->result() == QDialog::Accepted && !details->isVisible();
        if (details->isVisible())
            details->reject();
        if (QApplication::activeModalWidget() == options) {
            QTest::keyClick(options, Qt::Key_Escape);
            run.OptionsAnswered = !options->isVisible();
        }
        if (options->isVisible())
            options->reject();
    });
    QTest::keyClick(&form, Qt::Key_F5, Qt::ControlModifier);
    SetMessageBoxHandler(previous);
}
